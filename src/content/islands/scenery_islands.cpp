/*
 * Builds the hazy background land of a port from one table row, which holds a base picture, the
 * landmark's pieces and a piece list for each islet. The two public functions return templates
 * whose makers read that table later, through references. Both makers start from the same distant
 * root, which sets height, scale, haze, drawing order and parallax, and then lay a foot, ground
 * and pieces on it. The landmark borrows the first and last islet of its row as flanks, so a
 * change to those lists shows in both kinds of island.
 */
#include "content/islands/scenery_islands.h"

#include "content/islands/kit.h"
#include "content/islands/make_island.h"
#include "content/ride/world_layout.h"
#include "engine/render/rig.h"
#include "ride/islands/big_island.h"
#include "shell/camera/link_position_parallax.h"
#include "shell/camera/object_view.h"

namespace boats {
namespace {

struct Theme {
  std::string_view base;
  Pieces landmark;  // On land from -10 to 10.
  // A row needs at least one, because the landmark takes the front and back entries for its
  // flanks. With three, the middle one is used only as a loose islet.
  std::vector<Pieces> islets;
};

// clang-format off
// In the order of PortNameEnum.
const Theme kThemes[] = {
    {"kit/base-grass",
     {{"kit/puff", -1.2f, 6.7f, 1.2f}, {"kit/puff", 0.3f, 7.4f, -0.8f}, {"kit/volcano", 3.4f, 0.9f, -1.1f},
      {"kit/volcano", -1, 0.9f, 1.6f}, {"kit/jungle", -6, 0.9f, 1.2f}, {"kit/jungle", 6.6f, 0.9f, -1}, {"kit/palm", -7.4f, 0.9f, -1.1f},
      {"kit/palm", 7.6f, 0.9f, 1.2f}, {"kit/long-neck", -4.6f}, {"kit/fern", 2.2f}, {"kit/long-neck", 5.2f, kGround, -0.65f},
      {"kit/nest", 0, kGround, 0.8f}, {"kit/fern", -8.4f, kGround, 0.8f}},
     {{{"kit/palm", -1, 0.9f, -1.4f}, {"kit/fern", 1.6f, 0.8f, 1.4f}, {"kit/rock", -2.8f, kGround, 1.5f}},
      {{"kit/fern", 2.9f, 0.9f, 1.2f}, {"kit/long-neck", -0.6f, kGround, -1.3f}},
      {{"kit/puff", 0.2f, 5, 1}, {"kit/volcano", 0, 0.8f, 1.1f}, {"kit/fern", -2.8f}}}},
    {"kit/base-snow",
     {{"kit/mountain", 4.4f, 0.9f, -1.05f}, {"kit/mountain", -1.2f, 0.9f, 1.4f}, {"kit/fir-snow", -7, 0.9f, 1.2f},
      {"kit/fir-snow", -8.5f, 0.8f, 0.8f}, {"kit/fir-snow", 8, 0.9f}, {"kit/cabin-red", -4.8f}, {"kit/fir-snow", -2.8f, kGround, 0.7f},
      {"kit/cabin-yellow", 1.8f, kGround, 0.85f}, {"kit/cabin-red", 6.2f, kGround, -0.8f}, {"kit/snowman", 3.6f, kGround, 0.6f}},
     {{{"kit/fir-snow", -0.6f, 0.9f, 1.6f}, {"kit/fir-snow", 2, 0.8f, 1.1f}, {"kit/rock", -3, kGround, 1.4f}},
      {{"seabed/ice", 1.8f, 0.8f, 1.8f}, {"kit/seal", -1.2f, kGround, 1.7f}},
      {{"kit/fir-snow", 2.2f, 0.9f, 1.3f}, {"kit/cabin-red", -0.8f, kGround, 1.4f}}}},
    {"kit/base-sand",
     {{"kit/jungle", -5, 0.9f, 1.3f}, {"kit/jungle", 5.4f, 0.9f, -1.2f}, {"kit/palm", -4.2f, 0.9f, -1.4f}, {"kit/palm", 4.6f, 0.9f, 1.3f},
      {"kit/hill", 0, 0.6f, 1.6f}, {"kit/flag", 1.6f, 3.5f}, {"kit/stilt-hut", -0.8f, 3.5f}, {"kit/palm", -7.6f, kGround, -0.9f},
      {"kit/stilt-hut", -5.4f, kGround, -0.9f}, {"seabed/wreck", 6, 0.6f, 1.1f}, {"kit/chest", 2.2f, 0.5f, 0.8f}, {"kit/barrel", -3.2f, 0.5f}},
     {{{"kit/palm", -0.6f, 0.9f, -1.5f}, {"kit/palm", 0.8f, 0.8f, 1.1f}, {"kit/rock", 2.8f, 0.4f, 1.6f}},
      {{"kit/flag", 1, 0.8f, 1.4f}, {"kit/barrel", -1, kGround, 1.4f}, {"kit/crab", -2.8f, 0.5f, 1.2f}},
      {{"kit/palm", 1.6f, 0.9f, 1.4f}, {"kit/chest", -1, 0.6f, 1.4f}}}},
    {"kit/base-quay",
     {{"kit/wheel-stand", 0.6f, 0.95f, 1.6f}, {"kit/house-yellow", -4.6f, 0.95f, 1.5f}, {"kit/house-pink", -2.7f, 0.9f, 1.15f},
      {"kit/house-pink", -6.5f, 0.9f, -1.05f}, {"kit/lighthouse", 8.3f, 0.9f, 1.2f}, {"kit/containers", 5, 0.9f},
      {"kit/tree", -8.3f, 0.9f, 0.7f}, {"kit/lorry", 1, 0.8f, 0.8f}},
     {{{"kit/lighthouse", 0.8f, 0.9f, 1.4f}, {"kit/barrel", -2, 0.8f, 1.3f}, {"kit/buoy", 7.4f, 0, 1.7f}},
      {{"kit/street-lamp", -3.2f, 0.9f, 1.6f}, {"kit/containers", 0.8f, 0.9f, 1.3f}},
      {{"kit/tree", -1.8f, 0.9f, 1.1f}, {"kit/house-pink", 1.2f, 0.9f, 1.5f}}}},
    {"kit/base-rock",
     {{"kit/fir", -4.2f, 0.9f, 1.3f}, {"kit/wizard-tower", -2, 0.9f, -1.1f}, {"kit/wizard-tower", 2.2f, 0.9f, 1.2f},
      {"kit/wizard-tower", 0, 0.8f, 1.5f}, {"kit/fir", 4.6f, 0.9f}, {"kit/mushroom-house", -6.4f, 0.8f, 0.95f},
      {"kit/mushroom", 6.6f, 0.8f, 1.5f}, {"kit/crystals", 8.4f}, {"kit/crystals", -3.2f, kGround, 0.9f},
      {"kit/cauldron", 3.6f, kGround, 0.8f}, {"kit/mushroom", -8.6f, kGround, 0.7f}},
     {{{"kit/mushroom", -0.8f, 0.8f, 2.2f}, {"kit/mushroom", 2.2f, kGround, -1.3f}},
      {{"kit/crystals", 0.6f, 0.8f, 2.6f}, {"kit/owl", -2.4f, kGround, 1.4f}},
      {{"kit/fir", 2, 0.9f, 1.1f}, {"kit/wizard-tower", -0.6f, 0.8f, 1.15f}}}},
};
// clang-format on

constexpr float kHorizonY = World::kWaterLevel + 0.12f;
// Applies to the landmark's root, so distances inside it shrink too.
constexpr float kLandmarkScale = 0.85f;
constexpr float kLandmarkParallax = 0.15f;
// In the landmark's own units: 24 there comes to 20.4 after the root's scale of 0.85. The same
// number is the landmark's cull width.
constexpr float kFlankX = 24;
constexpr float kFlankParallax = 1.6f;
constexpr float kIsletScale = 0.42f;
constexpr float kIsletParallax = 0.1f;
constexpr Color kHaze = Color::Hex(0xD5F3FA, 0.22f);

// The enum's value is the row index, so it must lie within the table, and a new port needs its row
// at the matching place.
const Theme& ThemeOf(PortNameEnum port) { return kThemes[static_cast<int>(port)]; }

// Common start of landmark and islets. The sorting group places the whole island two steps behind
// kBehind, so the orders of its pieces count only among themselves. With y switched off, the
// parallax shifts the island sideways and leaves it on the horizon.
Object MakeDistant(std::string name, float scale, float parallax, float cullWidth) {
  const Object root = Object::Create(std::move(name), {0, kHorizonY});
  root.SetLocalScale(scale);
  root.Add<SortingGroup>()->sortingOrder = IslandOrder::kBehind - 2;
  root.Add<Tint>()->haze = kHaze;
  const auto link = root.Add<LinkPositionParallaxFrontIslands>();
  link->xValue = parallax;
  link->y = false;
  CullChildren(root, cullWidth);
  return root;
}

void AddLand(Object parent, std::string_view base, const Pieces& pieces) {
  // The foot is given the final scale, not the parent's local one. A loose islet has 0.42 itself,
  // and a flank reaches the same 0.42 through its parent.
  AddIslandFoot(parent, -5, 5, kIsletScale);
  AddSprite(parent, base);
  AddPieces(parent, pieces, 1);
}

Object MakeIslet(const Theme& theme, const Pieces& pieces) {
  const Object islet = MakeDistant("Islet", kIsletScale, kIsletParallax, 0);
  AddLand(islet, theme.base, pieces);
  return islet;
}

Object MakeBigIsland(const Theme& theme) {
  const Object root = MakeDistant("BigIsland", kLandmarkScale, kLandmarkParallax, kFlankX);
  root.Add<BigIsland>()->isBigIsland = true;
  AddIslandFoot(root, -10, 10, kLandmarkScale);
  // One base has its foot from -5 to 5, so copies at -5, 0 and 5 give ground from -10 to 10, the
  // range that the landmark's pieces use.
  for (const float x : {-5.f, 5.f, 0.f}) AddSprite(root, theme.base, {x, 0});
  AddPieces(root, theme.landmark, 1);

  const auto flanks = root.Add<SubIslands>();
  for (const float side : {-1.f, 1.f}) {
    const Object flank = root.AddChild("Flank", {side * kFlankX, 0});
    // Divides the root's scale out again: 0.42 / 0.85 is about 0.494, and 0.494 under a root of
    // 0.85 makes the flank as large as a loose islet.
    flank.SetLocalScale(kIsletScale / kLandmarkScale);
    AddLand(flank, theme.base, side < 0 ? theme.islets.front() : theme.islets.back());
    flanks->subIslands.push_back({flank, {kFlankParallax, 0}, true, false});
  }
  // The edges lie 8 beyond the middle of each flank, at -32 and 32 in the root's units.
  AddIslandEdges(root, -kFlankX - 8, kFlankX + 8);
  return root;
}

}  // namespace

Template BigIslandOf(PortNameEnum port) {
  // The reference is bound to a row of the static table and not to the local port, so it still
  // holds when the template is built after this function has returned.
  return {"BigIsland", [&theme = ThemeOf(port)] { return MakeBigIsland(theme); }};
}

std::vector<Template> IsletsOf(PortNameEnum port) {
  std::vector<Template> islets;
  for (const Pieces& pieces : ThemeOf(port).islets) {
    // Here pieces refers to an element of the table. If the loop went over copies, the maker would
    // keep a reference to something gone after each turn.
    islets.push_back({"Islet", [&theme = ThemeOf(port), &pieces] { return MakeIslet(theme, pieces); }});
  }
  return islets;
}

}  // namespace boats
