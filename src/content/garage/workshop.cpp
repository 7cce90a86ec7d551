/*
 * Builds the garage room out of three layers, "Wall", "Floor" and "Bench", and of things that
 * belong to the room itself. AddLayer enters each layer in the shared GarageAnimations together
 * with the distance it slides from one department to the next. The second department's things are
 * placed that same distance to the right on their layer, so a slide brings them to where the first
 * department's stood. The fillers and the boat's stand hang on the room and are not entered, so
 * they stay where they are.
 */
#include "content/garage/workshop.h"

#include "content/garage/garage_layout.h"
#include "content/parts/clips.h"
#include "content/parts/named_motions.h"
#include "content/parts/pictures.h"
#include "content/parts/playful.h"
#include "content/sound/sounds.h"
#include "engine/render/rig.h"
#include "engine/tween/tweens.h"
#include "garage/garage_animations.h"

namespace boats {
namespace {

// Serves both as the wall layer's slide and as the offset of the second department's things on it,
// so the two cannot drift apart. The jars at 18 - 4.15 = 13.85 show at -4.15 once the wall has
// slid.
constexpr float kWallStep = 18;
constexpr float kFloorStep = 20;
constexpr float kStripWidth = 60;  // Both departments on the widest screen.
constexpr float kBeamY = 3.55f;
constexpr float kBenchY = -3.12f;
constexpr float kWindowY = -0.42f;
constexpr Vec2 kKeel{0, -0.95f};
constexpr float kWheelTurn = 1080;

// One thing to tap: its picture or rig, its place on the layer, its sound, and how far it sways by
// itself. A `swing` of 0 keeps it still.
struct Fitting {
  std::string_view picture;
  Vec2 position;
  std::string_view sound;
  float swing = 0;  // Degrees.
};

// The stickers' bay lies one step to the right of the painter's. Both keep the wall behind the buttons clear.
constexpr Fitting kOnWall[] = {
    {"garage/clock", {-7.8f, 1.1f}, "jingle/ding"},
    {"garage/drawing-boat", {-5.92f, 2.08f}, "ui/swish", 2},
    {"garage/lamp", {4.45f, 3.6f}, "ui/click", 2},
    {"garage/drawing-fish", {-5.85f, 0.55f}, "water/bubbles", 2},
    {"garage/shelf-jars", {kWallStep - 4.15f, -0.3f}, "toy/clink"},
    {"garage/lamp", {kWallStep - 3.3f, 3.6f}, "ui/click", 2},
    {"garage/lamp", {kWallStep + 4.2f, 3.6f}, "ui/click", 2},
    {"garage/shelf-plant", {kWallStep + 4.95f, -0.42f}, "toy/clink"},
};
constexpr Fitting kOnFloor[] = {
    {"kit/barrel", {-8, -1.8f}, "toy/knock"},
    {"garage/cat", {-5.9f, -2.6f}, "garage/meow"},
    {"garage/cans", {5.95f, -2.6f}, "toy/drum"},
    {"kit/bucket", {7.9f, -2.3f}, "toy/clink"},
    {"kit/barrel", {kFloorStep - 7.9f, -1.8f}, "toy/knock"},
    {"kit/parrot", {kFloorStep - 5.8f, -2.7f}, "boat/parrot"},
    {"toys/teddy", {kFloorStep + 5.8f, -2.05f}, "toy/squeak"},
    {"garage/cans", {kFloorStep + 7.8f, -2.3f}, "toy/drum"},
};

// Whatever is made a child of the returned layer slides with it by `step`.
Object AddLayer(Object room, Handle<GarageAnimations> animations, std::string name, float step) {
  const Object layer = room.AddChild(std::move(name));
  animations->paralaxLayers.push_back({layer, ParalaxMethod::XPosition, step});
  return layer;
}

// The picture repeated sideways, with its anchor at that height.
void AddStrip(Object layer, std::string_view picture, float y, int order) {
  const Rect tile = Sprite::Find(picture).Canvas();
  // Runs from -20 to just short of 40, which covers a department around 0 and one around 18 to 20.
  // Neighbours overlap by 0.02 so that no seam shows; the picture has to be wider than that, or x
  // would never advance.
  for (float x = -kStripWidth / 3; x < kStripWidth * 2 / 3; x += tile.Width() - 0.02f) {
    AddSprite(layer, picture, {x, y}, order);
  }
}

// Plain colour from that height upwards or downwards, for a window that is taller than it is wide.
void AddFiller(Object room, float y, float direction, Color color) {
  const Vec2 size(kStripWidth, 20);
  // The box is centred half its height away from `y`, so that its edge lies exactly there. With y
  // = 4.05 and direction 1 the centre is at 14.05 and the box reaches from 4.05 up to 24.05;
  // direction -1 mirrors this downwards.
  AddPlainBox(room, {0, y + direction * size.y / 2}, size, color, GarageOrder::kWall);
}

void AddFitting(Object layer, const Fitting& fitting, int order) {
  // A picture that has a part called "body" is a rig and gets built from its parts; any other is a
  // single sprite.
  const bool isRig = Sprite::Exists(fmt::format("{}#body", fitting.picture));
  const Object object = isRig ? MakeRig(layer, fitting.picture, order) : AddSprite(layer, fitting.picture, {}, order);
  object.SetLocalPosition(Vec3(fitting.position, 1));
  AnimateByPartNames(object);
  Clip idle = Blinking(4);
  // The sway takes its period from the blinking clip, so both come round together and the loop has
  // no jump.
  idle.tracks.push_back({"", Property::Angle, Sine(fitting.swing, idle.length)});
  MakePlayful(object, Sprite::Find(fitting.picture).Bounds(), fitting.sound, idle);
}

void AddStand(Object room, Handle<GarageAnimations> animations) {
  const Object stand = MakeRig(room, "garage/stand", GarageOrder::kStand);
  // The keel offset puts the stand under the boat, wherever Garage::kBoat is moved to.
  stand.SetLocalPosition(Garage::kBoat + kKeel);
  SoundOn(animations->_onSlide, stand, "garage/roll");
  for (const Object wheel : {stand.Part("wheel-left"), stand.Part("wheel-right")}) {
    animations->_onSlide.Add(wheel, [wheel, animations](float direction) {
      // The wheels turn against the sign of `direction`, three full turns for a direction of 1.
      // The time is read when the slide starts, not when the room is built, and the linear ease
      // keeps the speed even.
      Tweens::RotateBy(wheel, -direction * kWheelTurn, animations->time).SetEase(Ease::Linear);
    });
  }
}

}  // namespace

void AddWorkshop(Object room, Handle<GarageAnimations> animations) {
  const Object wall = AddLayer(room, animations, "Wall", kWallStep);
  AddStrip(wall, "garage/wall", Garage::kFloorY, GarageOrder::kWall);
  AddSprite(wall, "garage/window-sea", {Garage::kBoat.x, kWindowY}, GarageOrder::kWall + 1);
  // One wall step along, so that after the slide this window is behind the boat, where the other
  // one was.
  AddSprite(wall, "garage/window-rainbow", {Garage::kBoat.x + kWallStep, kWindowY}, GarageOrder::kWall + 1);
  for (const Fitting& fitting : kOnWall) AddFitting(wall, fitting, GarageOrder::kOnWall);
  AddStrip(wall, "garage/beam", kBeamY, GarageOrder::kOnWall + 1);

  const Object floor = AddLayer(room, animations, "Floor", kFloorStep);
  AddStrip(floor, "garage/floor", Garage::kFloorY, GarageOrder::kFloor);
  for (const float x : {1.8f, kFloorStep}) AddSprite(floor, "garage/splats", {x, -2.3f}, GarageOrder::kFloor + 1);
  for (const Fitting& fitting : kOnFloor) AddFitting(floor, fitting, GarageOrder::kOnFloor);

  // Nothing else goes on the bench, so its layer is not kept in a variable.
  AddStrip(AddLayer(room, animations, "Bench", Garage::kDepartmentStep), "garage/bench", kBenchY, GarageOrder::kBench);
  // Plain colour looks the same wherever it slides, so the fillers need no layer. They begin at
  // 3.55 + 0.5 = 4.05 above the beam and at -3.12 - 1 = -4.12 below the bench.
  AddFiller(room, kBeamY + 0.5f, 1, Color::Hex(0xC8834A));
  AddFiller(room, kBenchY - 1, -1, Color::Hex(0xF5533F));
  AddStand(room, animations);
}

}  // namespace boats
