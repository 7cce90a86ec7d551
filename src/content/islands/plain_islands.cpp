/*
 * Keeps a table of islands that need no code of their own, and builds them from it. A plan names
 * the land, the things on it and the sounds. PlainIsland finds the plan by name and wraps it in a
 * Template; when that is made, Build calls MakeIsland, furnishes the result and adds the sounds.
 * The table is a map, so each name can have only one plan.
 */
#include "content/islands/plain_islands.h"

#include <map>

#include "content/islands/kit.h"
#include "content/islands/make_island.h"
#include "content/sound/place_sounds.h"

namespace boats {
namespace {

// Rows fill the fields by position. A piece may stop early as well: {"kit/hut", -2} stands at x
// -2, on kGround, at scale 1.
struct Plan {
  // Build passes no shape, so the land is taken to reach from -5 to 5, and the x of a piece should
  // stay within that to stand on it.
  std::string_view base;
  // Furnish puts these at one sorting order, so their place in the list decides what covers what.
  // In IslandLighthouse the jungle comes first and lies behind the rest, while the starfish comes
  // last and lies in front.
  Pieces pieces;
  // Build adds no tune when this is empty, and the same goes for the ambience below. The two are
  // independent, so a plan may have either one, both or neither.
  std::string_view tune = {};
  std::string_view ambience = {};
};

// A height of 0.5, below kGround at 0.7 and kBack at 0.95, so that things look nearer. Unlike
// IslandOrder::kFront it is no sorting order: a piece at this height is still covered by later
// ones.
constexpr float kFront = kGround - 0.2f;

// clang-format off
const std::map<std::string_view, Plan> kPlans = {
    {"IslandLighthouse", {"kit/base-sand", {
        {"kit/jungle", -1.2f, kBack, 0.95f}, {"kit/palm", 3.7f, kGround, 0.75f}, {"kit/palm", -1.3f, kBack, -1.15f},
        {"kit/hill", 1.4f, kGround - 0.1f}, {"kit/lighthouse", 1.3f, kHilltop - 0.1f},
        {"kit/palm", -3.3f, kGround, -0.8f}, {"kit/hut", -2}, {"kit/bush", -0.5f, kFront, 0.8f},
        {"kit/bush", 3.2f, kFront, -0.9f}, {"kit/rock", 4.3f, 0.1f}, {"seabed/starfish", 0.5f, 0.2f, 0.6f}}}},
    {"IslandBeach", {"kit/base-sand", {
        {"kit/jungle", 2, kBack, -0.9f}, {"kit/palm", 1.7f, kBack, -1.25f}, {"kit/palm", 3.3f, kGround, 0.95f},
        {"kit/parasol", -2.9f, kGround, 1.15f}, {"kit/sandcastle", 0.2f, kGround, 1.15f},
        {"kit/bucket", -1.9f, kFront}, {"kit/crab", 2.9f, kFront - 0.1f}, {"seabed/shell", 1.5f, 0.25f, 0.7f}},
        "music/beach"}},
    {"IslandFarm", {"kit/base-grass", {
        {"kit/jungle", -0.9f, kBack, 0.8f}, {"kit/tree", -2.6f, kBack, 1.1f}, {"kit/windmill", 1.7f, kBack - 0.1f, 1.3f},
        {"kit/flowers", 4}, {"kit/sheep", -1}, {"kit/sheep", 3, kGround - 0.05f, -0.7f},
        {"kit/flowers", -3.3f, kGround, -0.8f}}}},
    {"IslandFair", {"kit/base-grass", {
        {"kit/tree", -0.2f, kBack, 0.8f}, {"kit/wheel-stand", 2.1f, kBack - 0.1f, 1.35f},
        {"kit/tent", -2, kBack - 0.15f, 1.15f}, {"kit/balloons", 0.2f, kGround, 0.85f}, {"kit/bush", 3.9f, kGround, 0.8f},
        {"kit/parrot", 2.1f, kGround, -0.8f}},
        "music/fair"}},
    {"IslandOrchard", {"kit/base-grass", {
        {"kit/fir", 3.5f, kBack, -1.25f}, {"kit/fir", -1.2f, kBack, 1.45f}, {"kit/hill", 1.3f, kGround + 0.05f},
        {"kit/cabin-yellow", 1.3f, kHilltop, 1.1f}, {"kit/tree", -3, kGround, -0.75f}, {"kit/sheep", -1.6f, kGround, 0.85f},
        {"kit/flowers", 2.6f}, {"kit/bush", 3.8f, kGround, 0.8f}}}},
    {"IslandSeals", {"kit/base-rock", {
        {"kit/jungle", 2, kBack}, {"kit/fir", 3.3f, kBack, 1.15f}, {"kit/hill", 0.9f, kGround + 0.1f, -0.8f}, {"kit/lighthouse", -2.1f, kBack - 0.1f, 1.25f},
        {"kit/puffin", 0.9f, 2.2f, -0.95f}, {"kit/seal", -0.4f}, {"kit/seal", 3, kGround, -0.75f},
        {"kit/flowers", -3.5f, kGround, 0.8f}},
        "", "water/waves"}},

    {"IslandLongNeck", {"kit/base-grass", {
        {"kit/volcano", -1.7f, kBack, 0.9f}, {"kit/palm", 2.9f, kBack, 1.25f}, {"kit/fern", -3, kGround + 0.1f},
        {"kit/long-neck", 0, kGround, 1.25f}, {"kit/fern", 3.7f, kGround, -0.75f}, {"kit/nest", 2.2f, kGround - 0.05f, -0.75f}}}},
    {"IslandVolcano", {"kit/base-sand", {
        {"kit/palm", -2.6f, kBack, -1}, {"kit/puff", 0.7f, 5.6f}, {"kit/puff", 1.7f, 6.3f, -0.65f},
        {"kit/volcano", 0.9f, kGround, 1.25f}, {"kit/fern", 3.7f, kFront, 0.9f}, {"kit/nest", -2.1f, kFront},
        {"kit/rock", 1.9f, 0.3f, 0.8f}}}},

    {"IslandIgloo", {"kit/base-snow", {
        {"kit/fir-snow", -1.2f, kBack, 1.35f}, {"kit/fir-snow", 2.3f, kBack, -1.5f}, {"kit/fir-snow", 3.8f, kGround + 0.1f, 0.8f},
        {"kit/igloo", 0.6f, kGround + 0.05f, 1.1f}, {"kit/snowman", -2.6f}, {"kit/seal", 3, kGround - 0.1f, -0.8f}}}},
    {"IslandCabins", {"kit/base-grass", {
        {"kit/mountain", 0.6f, kBack, 1.05f}, {"kit/fir", -3.1f, kBack, 1.05f}, {"kit/fir", 3.7f, kBack - 0.1f},
        {"kit/cabin-red", -1.6f, kGround + 0.05f}, {"kit/cabin-yellow", 2.5f, kGround, -0.8f}, {"kit/puffin", 0.2f, kGround - 0.05f, 0.8f}}}},

    {"IslandTreasure", {"kit/base-sand", {
        {"kit/jungle", 0.3f, kBack}, {"kit/palm", -1.7f, kBack, -1.3f}, {"kit/palm", 0.3f, kBack, 0.95f},
        {"kit/flag", 2.9f, kGround, 1.2f}, {"kit/barrel", -2.6f}, {"kit/parrot", -2.6f, kGround + 1.05f, 0.9f},
        {"kit/chest", 0.2f, kFront, 1.25f}, {"kit/crab", 2.7f, kFront - 0.15f, 0.8f}, {"kit/rock", 4.2f, 0.15f, 0.9f}}}},
    {"IslandHideout", {"kit/base-sand", {
        {"kit/jungle", -1, kBack, -0.9f}, {"kit/palm", -0.4f, kBack, -1.2f}, {"kit/hill", 1.9f, kGround - 0.1f, -0.9f},
        {"kit/flag", 3, 2.2f, 0.9f}, {"kit/stilt-hut", 1.6f, 2.25f, -1}, {"kit/stilt-hut", -2.3f},
        {"kit/barrel", -0.3f, kFront, 0.9f}, {"kit/parrot", 0.8f, kFront - 0.1f, 0.8f}, {"kit/chest", 3.4f, kFront - 0.1f, 0.7f}}}},

    {"IslandDepot", {"kit/base-quay", {
        {"kit/street-lamp", -3.3f, kBack, 1.4f}, {"kit/containers", 1.6f, kBack - 0.1f, 1.25f},
        {"kit/puffin", 1.25f, 4.55f, -0.8f}, {"kit/lorry", -1.9f, kGround + 0.1f, 1.1f}, {"kit/barrel", 4.1f, kGround + 0.05f, 0.8f}}}},
    {"IslandHarbour", {"kit/base-quay", {
        {"kit/tree", -2.9f, kBack, 0.85f}, {"kit/house-yellow", 0.6f, kBack, 1.5f}, {"kit/house-pink", -1.3f, kBack - 0.1f, 1.2f},
        {"kit/street-lamp", 4.1f, kBack, -1.3f}, {"kit/lorry", 2.6f, kGround + 0.1f, -0.9f}, {"kit/balloons", -2.6f, kGround + 0.1f, 0.7f}}}},

    {"IslandWizard", {"kit/base-rock", {
        {"kit/fir", -0.9f, kBack, 1.1f}, {"kit/mushroom", 3.2f, kBack - 0.1f, 1.2f}, {"kit/wizard-tower", 1.1f, kGround + 0.1f, 1.2f},
        {"kit/crystals", -3.2f, kGround + 0.1f}, {"kit/cauldron", -1.6f}, {"kit/owl", 2.4f, kGround - 0.05f, -0.8f}},
        "", "sky/simmer"}},
    {"IslandMushrooms", {"kit/base-rock", {
        {"kit/fern", 2.3f, kBack, 1.2f}, {"kit/mushroom-house", 0, kGround + 0.1f, 1.35f}, {"kit/mushroom", -2.9f},
        {"kit/mushroom", 3.5f, kGround, -1.1f}, {"kit/owl", 3.5f, 2.5f, -0.85f}, {"kit/crystals", 1.8f, kGround - 0.05f, 0.7f},
        {"kit/flowers", -1.6f, kGround, 0.8f}}}},
};
// clang-format on

Object Build(std::string_view name, const Plan& plan) {
  // This has to come first, since Furnish ties each prop to the Island component that it creates.
  // With the default shape the island gets a jetty and a rope, and its berth is on the left.
  const Object island = MakeIsland(std::string(name), plan.base);
  Furnish(island, plan.pieces);
  if (!plan.tune.empty()) AddIslandTune(island, plan.tune);
  if (!plan.ambience.empty()) AddLoopWhileOpen(island, plan.ambience);
  return island;
}

}  // namespace

// A name without a plan throws std::out_of_range from `at`, already when the template is made and
// not when the island is built. The table is filled during static initialization, so a static
// object in another source file must not call this from its own initializer.
Template PlainIsland(std::string_view name) {
  // The name is copied because the caller's view may be gone when the island is built. The plan
  // can be held by reference: the map is constant and lives as long as the program.
  return {std::string(name), [name = std::string(name), &plan = kPlans.at(name)] { return Build(name, plan); }};
}

// One template for each plan, in the order of the map's keys and not that of the table:
// IslandBeach comes before IslandLighthouse. No island is built here; that waits until a template
// is used.
std::vector<Template> PlainIslands() {
  std::vector<Template> islands;
  for (const auto& [name, plan] : kPlans) islands.push_back(PlainIsland(name));
  return islands;
}

}  // namespace boats
