#pragma once

#include "common/prelude.h"

// The garage is laid out round the middle of the view, which shows at least kLeastView of it.
namespace boats {

namespace Garage {
inline constexpr Vec2 kLeastView{10.3f, 7.6f};
inline constexpr Vec2 kBoat{0.35f, 0.05f};
inline constexpr float kFloorY = -1.3f;
// How far things slide between departments: out of the widest view.
inline constexpr float kDepartmentStep = 22;
}  // namespace Garage

// The boat stands at -5.
namespace GarageOrder {
inline constexpr int kWall = -40;
inline constexpr int kOnWall = -35;
inline constexpr int kFloor = -30;
inline constexpr int kOnFloor = -20;
inline constexpr int kStand = -10;
inline constexpr int kBench = 0;
inline constexpr int kBoard = 1;
inline constexpr int kMarker = 2;
inline constexpr int kSelection = 3;
inline constexpr int kThings = 4;
inline constexpr int kFoam = 20;
}  // namespace GarageOrder

}  // namespace boats
