#pragma once

#include "shell/camera/random_generation.h"

namespace engine {
class Water;
}

namespace boats {

// Glides along the surface pushing up a wave, returns, rests, and glides again.
class WaterWave : public Component {
 public:
  // Half as strong, and a little to one side.
  void SetWeaker();

  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnDisable() override { _wait = false; }

  Handle<Water> water;
  float distance = -10;
  float duration = 3;
  float interval = 3;
  float width = 2;
  float velocity = 4;

 private:
  Vec2 _start{0};
  float _elapsed = 0;
  bool _wait = false;
};

// Places wave sources on `water`, each with a weaker twin on `water2` when there is one.
class WavesRandomGeneration : public RandomGeneration {
 public:
  void Handle(Object placed) override;

  engine::Handle<Water> water;
  engine::Handle<Water> water2;
};

}  // namespace boats
