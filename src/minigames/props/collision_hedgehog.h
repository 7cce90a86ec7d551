#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "ride/zones/boat_detection.h"

namespace boats {

// The sea urchin's box trigger: its bubbles lift the boat for as long as that is over it, and then it rests.
class CollisionHedgehog : public BoatDetection {
 public:
  static constexpr float kRestingWidth = 3.5f;
  static constexpr float kLiftingWidth = 25;

  Vec2 _value{0, 1};
  Handle<Animator> hedgehogAnimator;
  std::vector<Handle<ParticleSystem>> particles;

  void OnFirstFrame() override;
  void OnDisable() override { addForce = true; }
  void OnBoatStay(Handle<BoatDrag> boat) override;
  void OnBoatExit(Handle<BoatDrag> boat) override;

 private:
  void SetBlowing(bool blowing);

  bool addForce = true;
};

}  // namespace boats
