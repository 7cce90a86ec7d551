#pragma once

#include <vector>

#include "common/prelude.h"

namespace engine {
class ParticleSystem;
class Water;
}  // namespace engine

namespace boats {

class BoatDrag;

// Drops that fall from the boat to the water while it is in the air.
class BoatDropsParticles : public Component {
 public:
  std::vector<Handle<ParticleSystem>> _airParticles;
  float _waterPeakOffset = 0.2f;

  void InitializeParticles();
  void DisablePooling() { SetPooling(false); }

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void SetPooling(bool pooling);

  Handle<Water> _water;
  bool _canPool = false;
  bool _isPlayed = false;
};

// The wake, which changes ends when the boat turns back.
class BoatWaterParticles : public Component {
 public:
  Handle<ParticleSystem> _waterParticles;
  float _rightSidePositionX = 2;  // Its local x while the boat moves to the right.
  float _leftSidePositionX = -2;

  void InitializeParticles();
  void DisablePooling();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void PlaceWake(float localX, float tilt);

  Handle<BoatDrag> _boat;
  Handle<Water> _water;
  bool _canPool = false;
};

// An exhaust that changes its particles as it dives.
class MotorShipParticles : public Component {
 public:
  Handle<ParticleSystem> _surfaceParticles;
  Handle<ParticleSystem> _underwaterParticles;
  Object _particleChangePosition;

  void Initialize();
  void DisableSpread() { _canSpread = false; }
  void SwapParticles(bool underWater);

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Handle<Water> _water;
  bool _isUnderWater = false;
  bool _canSpread = false;
};

}  // namespace boats
