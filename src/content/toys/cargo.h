#pragma once

#include "ride/cargo/drop_to_boat.h"

namespace boats {

// Gives a boat with a Rigidbody its cargo holder, and the zone that the launch switches on. Both points are in the
// boat's frame: where the middle of the top item lies, and where the hero stands, which is further aft.
Handle<DropToBoat> AddCargo(Object boat, Vec2 holderPoint, Vec2 heroFeet);

}  // namespace boats
