#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/prelude.h"

namespace engine {
class Collider;
}

namespace boats {

// Sorting orders on an island. At one order, what is built later is drawn later.
namespace IslandOrder {
inline constexpr int kBehind = -45;  // Behind the land.
inline constexpr int kLand = -43;
inline constexpr int kThings = -38;
inline constexpr int kFront = -30;
}  // namespace IslandOrder

// In the island's own units, from its origin, which is the middle of its waterline. The defaults suit the kit's bases,
// which reach from -5 to 5; open on a 4:3 screen, they show x from -9.9 to 5.5 and y from -3.7 to 7.9.
struct IslandShape {
  float left = -5;  // The ends of the land. The jetty, the boat's berth, the touch area and the zone follow them.
  float right = 5;
  float height = 6;  // Of the touch area.
  Vec2 camera{-2.2f, 2.1f};
  float zoom = 5.8f;          // Half the view's height while open.
  std::optional<Vec2> berth;  // A berth of its own to the right of the land, with no jetty and no rope.
};

// An island that opens, complete with its touch area, boat zone, berth, jetty, rope, camera point, foot under water,
// culling and holder for loose things (`Island::objects`). `picture` is the land, anchored on the waterline: one of
// kit/base-{sand,grass,snow,rock,quay}, or a drawing of its own, shown whole. For a drawing with moving parts, name the
// part that is the land ("islands/pinata#land") and add the others with AddPart.
//
// Build on it at full size, as it looks when open. A game that measures its place starts on `onOpenComplete`.
Object MakeIsland(std::string name, std::string_view picture, const IslandShape& shape = {});

// Off until the island is open and at full size, and off again as it closes.
void ShowWhileOpen(Object island, Object part);
void EnableWhileOpen(Object island, Handle<Component> component);
// Draws the part as one: among the island's things, but at `order` while the island is open.
void BringForwardWhileOpen(Object island, Object part, int order);

// A box that takes touches and stops nothing.
Handle<Collider> AddTouchArea(Object object, Vec2 size, Vec2 center);

// The haze under the water on which land of that extent stands. It reaches the seabed when the island has that scale.
void AddIslandFoot(Object island, float left, float right, float scale);
// Keeps the road's scatter out of that stretch.
void AddIslandEdges(Object island, float left, float right);
// Moves the right edge of that stretch.
void MoveIslandEnd(Object island, float by);

}  // namespace boats
