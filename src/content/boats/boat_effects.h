#pragma once

#include "content/boats/boat_design.h"

namespace engine {
class ParticleSystem;
}

namespace boats {

// The wake behind the boat, and the drops under it in the air.
void AddWakeAndDrops(Object boat);
// What the boat puffs and sprays, for BoatsAnimation to switch.
std::vector<Handle<ParticleSystem>> AddExhaust(Object boat, const BoatDesign& design);
// Stars that fly out each time it is played.
Handle<ParticleSystem> AddJoyStars(Object boat);

}  // namespace boats
