/*
 * Derives speed, lifetime and burst from one value: with the defaults, 10 gives a lifetime of 1.5
 * and a burst of 10.
 */
#include "ride/sea/water_splash.h"

#include "engine/particles/particle_system.h"

namespace boats {

void WaterSplash::SetSpeed(float value) {
  const auto particles = object.Get<ParticleSystem>();
  particles->startSpeed = {0, value};
  particles->startLifetime = durationMin + durationFactor * value;
  if (particles->bursts.empty()) particles->bursts.emplace_back();
  particles->bursts.front() = {0, static_cast<int>(burstFactor * value)};
}

}  // namespace boats
