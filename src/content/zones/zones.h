#pragma once

#include <vector>

#include "common/prelude.h"

// What the boat meets on the road. Each has its origin on the water's resting level, is at most 26 long and switches
// its pictures off far from the camera. They take hold of the boat, so they stand well apart and clear of the ports.
namespace boats {

// A stream of swirls and little fish that carries the boat along.
Object MakeCurrent();
// A whale that lifts the boat on its spout.
Object MakeWhale();
// Arrows between two buoys, where the push is stronger.
Object MakeSpeedStrip();
// A little volcano whose bubble flies the boat into the sky. It stands on a seabed at World::kFloorY.
Object MakeCrater();
// A floating jump.
Object MakeRamp();

std::vector<Template> ZoneTemplates();

}  // namespace boats
