#pragma once

#include "common/prelude.h"

namespace engine {
class Animator;
}

namespace boats {

// Shows the start button once the boat is out, and again as a hint whenever play has stopped for a while.
class StartButtonBoats : public Component {
 public:
  static constexpr char kShouldFade[] = "ShouldFade";
  static constexpr char kShouldReveal[] = "ShouldReveal";

  static inline Event<> OnShow;
  // Once a road, when the button first fades.
  static inline Event<> OnStartGame;

  Object startButton;
  float fadedStateDuration = 7;

  void StartButtonShow();
  void StartButtonFade();
  void StartButtonDisable();
  void ChangeCanRevealState(bool state) { _canReveal = state; }
  void ResetTimer() { _timer = 0; }
  bool IsBoatMoving() const;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void DisableTimerOnFinish() { _isFinish = true; }

  Handle<Animator> _animator;
  bool _isFromStart = true;
  bool _canReveal = false;
  bool _isFinish = false;
  float _timer = 0;
};

}  // namespace boats
