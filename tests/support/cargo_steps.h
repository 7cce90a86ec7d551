/*
 * Loads a toy by a tap, and returns once the cargo zone names it as dropped and it is active.
 */
#pragma once

#include "ride/cargo/drop_to_boat.h"
#include "ride/cargo/object_drag.h"
#include "support/ride_steps.h"

namespace boats {

inline void TapAboard(Player& player, Handle<ObjectDrag> toy) {
  player.Tap(toy);
  player.Await("the toy to lie on the deck",
               [&] { return DropToBoat::Instance->GetDropped() == toy && toy->IsActive(); });
}

}  // namespace boats
