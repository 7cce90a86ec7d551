#pragma once

#include "common/prelude.h"

namespace boats {

// A play timer that can be stopped, beside the time since the component came up.
class Timer : public Component {
 public:
  static inline Handle<Timer> instance;

  bool beginOnStart = false;

  void StartTimer(bool reset);
  void PauseTimer() { _canMeasure = false; }
  void StopTimer();
  void ResetTimer() { _timerValue = 0; }
  void ResetSceneTimer() { _onSceneTimerValue = 0; }

  // Minutes and seconds, as in "02:05".
  std::string GetTimerValue() const;
  std::string GetTimeOnScene() const;

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  float _timerValue = 0;
  float _onSceneTimerValue = 0;
  bool _canMeasure = false;
};

}  // namespace boats
