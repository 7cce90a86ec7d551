/*
 * Adds up frame time in two counters, one that runs only while measuring is on and one that runs
 * on every frame, and shows either as minutes and seconds.
 */
#include "common/timer.h"

namespace boats {
namespace {

std::string MinutesAndSeconds(float time) {
  // Cuts the fraction: 125.9 gives 02:05. Hours are not split off, so 3600 gives 60:00.
  const int seconds = static_cast<int>(time);
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

void Timer::StartTimer(bool reset) {
  if (reset) ResetTimer();
  _canMeasure = true;
}

void Timer::StopTimer() {
  PauseTimer();
  ResetTimer();
}

std::string Timer::GetTimerValue() const { return MinutesAndSeconds(_timerValue); }

std::string Timer::GetTimeOnScene() const { return MinutesAndSeconds(_onSceneTimerValue); }

void Timer::OnFirstFrame() {
  if (beginOnStart) StartTimer(true);
}

void Timer::OnFrame() {
  if (_canMeasure) _timerValue += Time::Delta();
  _onSceneTimerValue += Time::Delta();
}

}  // namespace boats
