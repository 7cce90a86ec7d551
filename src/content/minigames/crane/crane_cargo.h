#pragma once

#include "minigames/crane/ship_container.h"

namespace boats {

// Sorting orders on the crane island. Blocks pass behind the quay and the pile, and stand inside the ship's hull.
namespace CraneOrder {
inline constexpr int kHold = -45;
inline constexpr int kBlocks = -44;
inline constexpr int kCable = -40;
inline constexpr int kGantry = -38;
inline constexpr int kDriver = -37;
inline constexpr int kBeforeDriver = -36;
inline constexpr int kHook = -35;
inline constexpr int kBubble = -32;
}  // namespace CraneOrder

// These two leave their hook to be wired.
Handle<CraneBlocks> AddBlockPile(Object island, Vec2 foot);
Handle<ShipContainer> AddCargoShip(Object island, Vec2 berth);

}  // namespace boats
