#pragma once

#include "minigames/construction/constuctor_manager.h"
#include "support/player.h"

// Playing on the open construction island. Parts go by the names of their drawings.
namespace boats {

Handle<ConstuctorManager> TheYard();
Handle<DragShipSide> BoatPart(std::string_view name);

// Until nothing flies and the conveyor stands.
void AwaitYard(Player& player);
// Taps the parts one after the other, and throws when one is not fitted.
void FitByTaps(Player& player, std::initializer_list<std::string_view> parts);
// Holds the part until it has caught up with the finger, with its origin at that place in the world.
void CarryPart(Player& player, std::string_view part, Vec2 to);
// Taps the builder, and waits until the island has closed.
void LaunchBuiltBoat(Player& player);

}  // namespace boats
