/*
 * Draws attention to a button in two ways. One is a pair of tweens that start each other on
 * completion, growing and shrinking the rectangle until a third replaces them. The other is an
 * idle timer that a click restarts and that sets an animator flag when it runs out.
 */
#include "shell/menus/button_hints.h"

#include "engine/tween/tweens.h"

namespace boats {
namespace {

constexpr float kBreathSeconds = 0.7f;
constexpr float kSettleSeconds = 0.3f;
constexpr const char* kHintParameter = "Play";

Tween Resize(Handle<RectTransform> rect, Vec2 size, float seconds) {
  // Leaves one tween at a time on the rectangle, so that a new size does not compete with the
  // last.
  Tweens::Kill(rect);
  return Tweens::Field(rect, &RectTransform::sizeDelta, size, seconds);
}

}  // namespace

void ButtonAnimation::OnFirstFrame() {
  button = object.Get<RectTransform>();
  _defaultState = button->sizeDelta;
  _scaledState = _defaultState + delta;
}

void ButtonAnimation::ScaleAnimation() {
  // Before the first frame there is neither a rectangle nor a resting size.
  if (!button) return;
  Resize(button, _scaledState, kBreathSeconds).SetEase(Ease::InSine).OnComplete(this, &ButtonAnimation::BreatheOut);
}

void ButtonAnimation::BreatheOut() {
  Resize(button, _defaultState, kBreathSeconds)
      .SetEase(Ease::OutSine)
      .OnComplete(this, &ButtonAnimation::ScaleAnimation);
}

void ButtonAnimation::StopAnimation() {
  // This tween has no completion handler, which ends the breathing.
  if (button) Resize(button, _defaultState, kSettleSeconds);
}

void WaiterButtons::ButtonClicked() {
  _canReveal = true;
  _timer = 0;
  _animator->SetBool(kHintParameter, false);
}

void WaiterButtons::OnFrame() {
  if (!_canReveal) return;
  _timer += Time::Delta();
  if (_timer <= _fadedStateDuration) return;
  _timer = 0;
  // One hint for each wait: the timer stands still until it is allowed again.
  _canReveal = false;
  _animator->SetBool(kHintParameter, true);
}

}  // namespace boats
