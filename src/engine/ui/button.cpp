/*
 * Turns pointer calls into press, release and click events, and runs the squash from a timer that
 * a press sets to 0. OnFrame moves the timer on and ShowSquash reads both scale curves at it.
 */
#include "engine/ui/button.h"

#include "engine/core/curve.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr float kSquashedAt = 0.08f;
const Curve kWidth{{0, 1}, {kSquashedAt, 1.15f}, {0.2f, 0.95f}, {0.35f, 1}};
const Curve kHeight{{0, 1}, {kSquashedAt, 0.85f}, {0.2f, 1.08f}, {0.35f, 1}};

}  // namespace

void Button::OnPointerDown(const PointerEvent&) {
  if (!interactable) return;
  _held = true;
  if (squashes) _sincePress = 0;
  onPress.Raise();
}

void Button::OnPointerUp(const PointerEvent&) {
  // Clearing the flag as it is read gives one release for each press, even if the button stopped
  // being interactable meanwhile.
  if (std::exchange(_held, false)) onRelease.Raise();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick.Raise();
}

void Button::OnFrame() {
  if (_sincePress < 0) return;
  _sincePress += Time::UnscaledDelta();
  // While held, the timer waits at the most squashed key; letting go plays the rest.
  if (_held) _sincePress = std::min(_sincePress, kSquashedAt);
  if (_sincePress > kWidth.EndTime()) _sincePress = -1;
  ShowSquash();
}

void Button::OnDisable() {
  // Being disabled in mid-press still raises the release.
  OnPointerUp({});
  _sincePress = -1;
  ShowSquash();
}

void Button::ShowSquash() {
  if (const auto rect = object.Get<RectTransform>()) {
    rect->drawScale = {kWidth.Evaluate(_sincePress), kHeight.Evaluate(_sincePress)};
  }
}

}  // namespace engine
