#pragma once

#include "common/prelude.h"
#include "engine/water/water.h"
#include "shell/outdoor/sky_view.h"

// What stays in place while the garages slide: the camera, the sky and the sea.
namespace boats {

inline constexpr float kOutdoorViewHeight = 16;
inline constexpr float kGarageWaterLevel = -1.5f;

// The garages sort from -3 to 0.
namespace OutdoorOrder {
inline constexpr int kBuoys = 1;
inline constexpr int kShoreWater = 2;
inline constexpr int kOpenWater = 3;
inline constexpr int kRipples = 5;
inline constexpr int kBoats = 10;
inline constexpr int kFrontWater = 11;
}  // namespace OutdoorOrder

struct Harbour {
  Handle<SkyView> sky;
  Handle<Water> buoyWater;
  Handle<Water> boatWater;
};

Harbour AddHarbour();

}  // namespace boats
