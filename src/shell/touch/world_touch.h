#pragma once

#include "common/prelude.h"
#include "engine/physics/physics.h"

// What the two routes of world touch share.
namespace boats {

inline constexpr float ClickDelayMax = 0.15f;
inline constexpr float kTouchRadiusFilter = 100;

// The world point under a screen place, as the main camera sees it.
Vec2 ScreenToWorld(Vec2 screen);
// Nearest first; nothing without a camera.
std::vector<Physics::Hit> HitsUnder(Vec2 screen, LayerMask mask);
// Short, and ended near where it began.
bool IsClick(float startTime, Vec2 start, Vec2 latest);

}  // namespace boats
