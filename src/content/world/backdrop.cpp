/*
 * Fills the parallax layers with scenery: two depths of far land, the reef with its shoals and sun
 * rays, and boulders in front of the road. The layers that depend on the port only register one
 * builder for each theme, and the chosen builder later fills a "Scenery" object with rows. The
 * others get their rows at once. A layer and its rows must be given the same follow share, because
 * AddRow works out from it how long the row has to be.
 */
#include "content/world/backdrop.h"

#include "content/islands/kit.h"
#include "content/ride/world_layout.h"
#include "content/sky/night_looks.h"
#include "content/world/layers.h"
#include "engine/render/rig.h"
#include "ride/islands/spawners.h"
#include "ride/scenery/idle_motion.h"
#include "ride/scenery/row_culling.h"
#include "ride/sky/daylight.h"
#include "shell/camera/object_view.h"
#include "shell/camera/random_generation.h"

namespace boats {
namespace {

// The first two lists are picture names for Cutouts; they are views, so they need text that lives
// as long as the program, as literals do.
struct Theme {
  std::vector<std::string_view> farthest;
  std::vector<std::string_view> far;
  std::vector<Pieces> front;  // Each on a boulder of its own.
};

// clang-format off
// In the order of PortNameEnum.
const Theme kThemes[] = {
    {{"distance/hills", "distance/peaks"}, {"distance/volcano", "distance/palms"},
     {{{"seabed/kelp-green", -1.7f, -0.3f, 1.2f}, {"seabed/bones", 0.5f, 0, 1.2f}},
      {{"kit/fern", 0.9f, 0, 1.2f}, {"seabed/coral-fan", -1.2f, -0.1f}}}},
    {{"distance/peaks"}, {"distance/firs"},
     {{{"seabed/kelp-teal", 1.6f, -0.3f, -1.2f}, {"seabed/ice", -0.4f, 0, 1.2f}},
      {{"seabed/ice", 1.1f, -0.1f, -0.8f}, {"seabed/sea-grass", -1.4f, -0.1f, 1.3f}, {"seabed/clam", -0.2f, 0}}}},
    {{"distance/hills"}, {"distance/palms"},
     {{{"seabed/kelp-green", 1.5f, -0.3f, 1.2f}, {"kit/chest", -0.4f, 0}},
      {{"seabed/anchor", 0.6f, -0.1f, 1.1f}, {"kit/barrel", -1.2f, -0.1f}}}},
    {{"distance/hills"}, {"distance/town", "distance/firs"},
     {{{"seabed/kelp-teal", -1.5f, -0.3f, 1.2f}, {"kit/containers", 0.4f, 0, 0.6f}},
      {{"seabed/anchor", -0.9f, -0.1f, -1}, {"seabed/tyre", 0.9f, 0, 1.1f}}}},
    {{"distance/peaks", "distance/hills"}, {"distance/spires", "distance/firs"},
     {{{"seabed/kelp-teal", 1.5f, -0.3f, 1.2f}, {"kit/crystals", -0.4f, 0, 1.4f}},
      {{"kit/mushroom", 0.6f, 0, 1.1f}, {"seabed/sponge", -1.3f, -0.2f, 1.1f}}}},
};
// clang-format on

// Shares of the camera's x.
constexpr float kFarthestFollow = 0.82f;
constexpr float kFarFollow = 0.72f;
constexpr float kReefFollow = 0.4f;
constexpr float kRaysFollow = 0.2f;
// Negative, so the layer moves against the camera and passes at 1.25 times the speed of the road,
// as near things do.
constexpr float kFrontFollow = -0.25f;

constexpr float kHorizonY = World::kWaterLevel + 0.25f;
constexpr float kFrontY = -7.2f;
// In the layer's own measure: one boulder for each sand piece, passing while its attraction is at the edge of the view.
constexpr float kBoulderStep = 40 * (1 - kFrontFollow);
// A thing at p in the layer is level with the camera when the camera has travelled p / (1 -
// follow). Multiplying by 1.25 therefore turns road lengths into layer lengths: 40 becomes 50, and
// 54 becomes 67.5.
constexpr float kFirstBoulder = 54 * (1 - kFrontFollow);

// A layer that is filled at the first frame, when the start port is known.
void AddThemedLayer(Object parent, std::string name, float follow, std::function<void(Object, const Theme&)> fill) {
  const auto spawn = AddParallaxLayer(parent, std::move(name), {follow, 0}).Add<FrontIslandSpawn>();
  for (const Theme& theme : kThemes) {
    // The builder runs after this function has returned, so it keeps its own copy of `fill`. The
    // theme can stay a reference, since it names an element of the static table and not a local.
    const auto build = [fill, &theme] {
      const Object scenery = Object::Create("Scenery");
      fill(scenery, theme);
      return scenery;
    };
    // Pushed in table order, so that an entry's index is the number of its port.
    spawn->islands.push_back({"Scenery", build});
  }
}

// An AddRow with culling on the row's object. The front boulders use plain AddRow, and MakeBoulder
// sets up their culling instead.
Handle<RandomGeneration> AddPictureRow(Object layer, float follow, float y, Vec2 interval,
                                       std::vector<Template> pictures) {
  const auto row = AddRow(layer, follow, y, interval, std::move(pictures));
  row->object.Add<RowCulling>();
  return row;
}

// Gives a finishing step for Cutouts, which runs on each copy as it is built. It replaces the
// sprite's material and switches its own night tint off.
std::function<void(Object)> Hazy(Material colour, float alpha) {
  return [=](Object land) {
    const auto renderer = land.Get<SpriteRenderer>();
    renderer->material = colour;
    renderer->color.a = alpha;
    renderer->night = NightTint::None;
  };
}

Object MakeBoulder(const Pieces& pieces) {
  const Object boulder = Object::Create("Boulder");
  AddPieces(boulder, pieces, Order::kFrontScenery);
  // One order below the pieces, so the mound lies behind them although it is added last.
  AddSprite(boulder, "seabed/mound", {}, Order::kFrontScenery - 1);
  CullChildren(boulder, 0);
  return boulder;
}

}  // namespace

// The farther layer follows the camera more, so it slides past more slowly: at 0.18 of the
// camera's speed against 0.28 for the nearer one. It is also fainter and one order lower.
void AddFarLand(Object parent, Material colour) {
  AddThemedLayer(parent, "FarthestLand", kFarthestFollow, [colour](Object layer, const Theme& theme) {
    AddPictureRow(layer, kFarthestFollow, kHorizonY, {10.5f, 14},
                  Cutouts(theme.farthest, Order::kFarLand - 1, {0.7f, 1}, Hazy(colour, 0.45f)));
  });
  AddThemedLayer(parent, "FarLand", kFarFollow, [colour](Object layer, const Theme& theme) {
    AddPictureRow(layer, kFarFollow, kHorizonY, {10, 17},
                  Cutouts(theme.far, Order::kFarLand, {0.7f, 1}, Hazy(colour, 1)));
  });
}

void AddReef(Object parent) {
  const Object reef = AddParallaxLayer(parent, "Reef", {kReefFollow, 0});
  const auto ridges =
      Cutouts({"distance/reef-a", "distance/reef-b", "distance/reef-c"}, Order::kReef, {0.9f, 1.1f}, DeepenAtNight);
  AddPictureRow(reef, kReefFollow, -6.2f, {10, 11.5f}, ridges)->_verticalOffsetMinMax = 0.3f;
  // Runs for each shoal, so the copies get their own motion as well as the night look.
  const auto swim = [](Object shoal) {
    shoal.Add<IdleMotion>(Idle{.sway = 3, .bob = 0.15f, .period = 4});
    DeepenAtNight(shoal);
  };
  AddPictureRow(reef, kReefFollow, -3.6f, {14, 26}, Cutouts({"distance/shoal"}, Order::kReef, {0.7f, 1}, swim))
      ->_verticalOffsetMinMax = 0.6f;

  const Template rays{"Rays",
                      [] { return ShowOnlyByDay(AddSprite({}, "distance/rays", {}, Order::kReef + 2))->object; }};
  AddPictureRow(AddParallaxLayer(parent, "Sunlight", {kRaysFollow, 0}), kRaysFollow, World::kWaterLevel - 0.1f, {9, 15},
                {rays});
}

void AddFrontScenery(Object parent) {
  AddThemedLayer(parent, "FrontScenery", kFrontFollow, [](Object layer, const Theme& theme) {
    std::vector<Template> boulders;
    // `pieces` refers into kThemes, so the reference is still good when the row builds its
    // boulders later.
    for (const Pieces& pieces : theme.front) boulders.push_back({"Boulder", [&pieces] { return MakeBoulder(pieces); }});
    const auto row = AddRow(layer, kFrontFollow, kFrontY, Vec2(kBoulderStep), boulders);
    // Replaces the random start that AddRow chose. With equal interval limits as well, the
    // boulders stand exactly 50 apart and keep step with the sand pieces.
    row->initElapsedDistance = kFirstBoulder;
    // Shortens the row by 100 in the layer's measure, which is 80 of the camera's travel or two
    // sand pieces.
    row->_distance -= 2 * kBoulderStep;
  });
}

}  // namespace boats
