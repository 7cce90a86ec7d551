#pragma once

#include <string>
#include <vector>

#include "common/prelude.h"

namespace engine {
class Animator;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace boats {

// Tells the boat's animator how the boat moves, and switches its particles.
class BoatsAnimation : public Component {
 public:
  Handle<Animator> boatsAnimator;
  // The animator's bools; an empty name is never written.
  std::string parametrAirFast;
  std::string parametrFastMoving;
  std::string parametrMoving;
  std::string parametrLowMoving;
  std::string parametrAir;
  std::string parametrBottom;
  std::string parametrReverse;

  std::vector<Handle<ParticleSystem>> particle;
  bool canOffParticleUnderWater = false;
  float velocityForHeroFrightening = 20;
  bool isInBubble = false;

  void OnEnableComponents(bool enabled);
  // Plays or pauses the particles.
  void SetParticleEmissionState(bool value);
  void SetParticleEmissionOn() { SetParticleEmissionState(true); }
  void SetParticleEmissionOff() { SetParticleEmissionState(false); }
  // Clears every bool but the plain moving one.
  void ResetState();

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void CheckMovement();
  void SetFlag(const std::string& parameter, bool value);

  Handle<Rigidbody> _rigid;
};

}  // namespace boats
