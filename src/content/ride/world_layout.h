#pragma once

// Where things are in the ride's world, and in which order they are drawn.
namespace boats {

namespace World {
inline constexpr float kViewHalfHeight = 7;
inline constexpr float kCameraRestY = -0.8f;
inline constexpr float kWaterLevel = -1.5f;
inline constexpr float kBoatRestY = kWaterLevel + 0.6f;
inline constexpr float kFloorY = -6.8f;    // Banks rise and hollows sink by 1.8.
inline constexpr float kCeilingY = 17.5f;  // Just above the top of the highest view.
inline constexpr float kBedrockY = -10;
inline constexpr float kLeftEnd = -30;
inline constexpr float kFinishPortX = 966;
inline constexpr float kRightEnd = 995;
}  // namespace World

namespace Order {
inline constexpr int kSky = -100;
inline constexpr int kSun = -95;
inline constexpr int kClouds = -90;
inline constexpr int kFarLand = -80;
inline constexpr int kBackWater = -70;
inline constexpr int kSea = -60;
inline constexpr int kReef = -55;
inline constexpr int kIslands = -45;  // Up to -30.
inline constexpr int kPort = -29;     // Up to -21.
inline constexpr int kHeroAshore = -20;
inline constexpr int kZones = -15;
inline constexpr int kBehindBoat = -10;
inline constexpr int kDoor = -6;
inline constexpr int kBoat = -5;
inline constexpr int kAroundBoat = -2;
inline constexpr int kFrontWater = 0;
inline constexpr int kSeabed = 10;
inline constexpr int kFish = 20;
inline constexpr int kFrontScenery = 30;
inline constexpr int kWeather = 40;
}  // namespace Order

}  // namespace boats
