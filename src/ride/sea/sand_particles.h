#pragma once

#include "common/prelude.h"
#include "engine/particles/particle_system.h"

namespace boats {

// On the seabed's solid collider: sand flies where the boat strikes it, and for as long as the boat scrapes along.
class SandParticles : public Component {
 public:
  Handle<ParticleSystem> _sandParticles;
  Handle<ParticleSystem> _sandCollideParticles;

  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
};

}  // namespace boats
