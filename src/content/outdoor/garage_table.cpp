/*
 * Describes the five garages as plain data, one row each: sky colours, voice, hazy distance,
 * pieces behind and before the building, and an optional crew. AddGarages walks the rows and gives
 * each to MakeGarage, so a new garage needs a row here as well as its art. The order of the rows
 * also decides the neighbours, since AddChannelMarks ties each garage to the one before it and the
 * first to the last.
 */
#include "content/outdoor/garage_table.h"

namespace boats {

// The vector is built on the first call and then shared, so callers may keep references to it.
// Fields follow the order of their declaration, as designated initialisers require. A row may
// leave out `crew`, and AddHero then adds no dancers.
const std::vector<GarageDesign>& AllGarages() {
  using enum GarageNameEnum;
  // Height of the far pieces above the garage's waterline: -1.5 + 0.8 puts them at -0.7, a little
  // under the back wave's level of -0.55.
  constexpr float kFar = 0.8f;
  // clang-format off
  static const std::vector<GarageDesign> garages = {
      {.name = GarageTransformers, .art = "outdoor/machines",
       .skyTop = Color::Hex(0x3B94E8), .skyBottom = Color::Hex(0xD4FBE8), .voice = "boat/beeps",
       .haze = Color::Hex(0x9ADBDD),
       .farLand = {{"distance/peaks", -14, kFar}, {"distance/town", -10.5f, kFar, -1.1f}, {"distance/hills", 12, kFar},
                   {"distance/town", 16, kFar}},
       .behind = {},
       .props = {{"kit/crystals", 8.5f, 0.6f, 0.8f}}},
      {.name = GarageSuperHero, .art = "outdoor/heroes",
       .skyTop = Color::Hex(0xF2A0D8), .skyBottom = Color::Hex(0xFFEDE6), .voice = "boat/horn_fanfare",
       .haze = Color::Hex(0xEBC2E4),
       .farLand = {{"distance/hills", -13, kFar}, {"distance/spires", -11, kFar, 1.1f}, {"distance/peaks", 13, kFar},
                   {"distance/spires", 17, kFar, 0.8f}},
       .behind = {{"kit/balloons", -8.3f, 0.7f, 1.15f}},
       .props = {{"kit/bush", 8.1f, 0.55f}, {"kit/flowers", -8.3f, 0.55f}}},
      {.name = GaragePirate, .art = "outdoor/pirates",
       .skyTop = Color::Hex(0xFF9E8A), .skyBottom = Color::Hex(0xFFF0B8), .voice = "boat/horn_shanty",
       .haze = Color::Hex(0xF2BFA6),
       .farLand = {{"distance/palms", -13.2f, kFar, 0.95f}, {"distance/hills", -18, kFar}, {"distance/peaks", 12, kFar},
                   {"distance/palms", 17, kFar, -1.1f}},
       .behind = {{"kit/palm", -7.9f, 0.7f, -1.25f}},
       .props = {{"kit/chest", 5.45f, 0.5f, 0.75f}},
       .crew = {{"kit/crab", 8.1f, 0.45f, 0.8f}, {"kit/parrot", 7.5f, 4.85f, -0.95f}}},
      {.name = GarageIndustrial, .art = "outdoor/works",
       .skyTop = Color::Hex(0x3CC3EE), .skyBottom = Color::Hex(0xFFFDE0), .voice = "boat/horn_deep",
       .haze = Color::Hex(0xA9E0DA),
       .farLand = {{"distance/town", -11.5f, kFar, 1.3f}, {"distance/hills", -18, kFar}, {"distance/hills", 12, kFar},
                   {"distance/town", 15, kFar, -1.2f}},
       .behind = {{"kit/containers", -7.2f, 0.75f, 0.9f}},
       .props = {{"kit/lorry", 7.6f, 0.6f, -0.9f}}},
      {.name = GarageStandart, .art = "outdoor/boathouse",
       .skyTop = Color::Hex(0x4FB8F5), .skyBottom = Color::Hex(0xE9FAF0), .voice = "island/doorbell",
       .haze = Color::Hex(0xA0DCDD),
       .farLand = {{"distance/hills", -14, kFar}, {"distance/firs", -11.5f, kFar}, {"distance/hills", 13, kFar, -1},
                   {"distance/palms", 16.5f, kFar}},
       .behind = {{"kit/tree", -7.6f, 0.7f, 1.25f}},
       .props = {{"kit/bush", 8.1f, 0.55f}, {"kit/flowers", 5, 0.55f, 0.9f}, {"kit/flowers", -8.3f, 0.55f, -0.8f}}},
  };
  // clang-format on
  return garages;
}

}  // namespace boats
