#pragma once

#include <vector>

#include "common/prelude.h"

namespace boats {

class Hero;

struct Eye {
  Object eyeParent;
  // The pupil, which rests on its socket's origin.
  Object eye;
  float radiusOfMovement = 0;

  // One frame's move towards a point of the world.
  void Follow(Vec2 target, float speed) const;
};

// Eyes in the scenery that watch the hero, all of them from the same moment on.
class StalkingEyes : public Component {
 public:
  static inline Event<> OnStartStalking;

  float eyeSpeed = 5;
  std::vector<Eye> eyes;

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

  void EnableStalkFromAnimator() { _canStalk = true; }
  void DisableStalkFromAnimator() { _canStalk = false; }

 private:
  static void StartStalking() { _canStalk = true; }

  static inline bool _canStalk = false;
};

// The hero's own eyes, which follow a sticker that is dragged in the garage.
class HeroStalkingEyes : public Component {
 public:
  float eyeSpeed = 5;
  std::vector<Eye> eyes;

  void OnCreate() override;
  void OnFrame() override;

  void SetTarget(Object target) { _target = target; }
  void EnableStalking() { _canStalk = true; }
  void DisableStalking() { _canStalk = false; }
  void ResetEyesPosition(float resetDuration);
  void ResetEyes();

 private:
  Handle<Hero> _hero;
  Object _target;
  bool _canStalk = false;
};

}  // namespace boats
