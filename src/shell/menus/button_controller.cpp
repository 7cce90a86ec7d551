/*
 * Lights the highlight at once on a press and fades it out once, however the press ends: by
 * lifting, leaving or disabling.
 */
#include "shell/menus/button_controller.h"

#include "engine/tween/tweens.h"
#include "shell/popups/ui_controller.h"

namespace boats {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void ButtonController::OnFirstFrame() {
  if (hover) hover->color.a = 0;
}

void ButtonController::OnPointerDown(const PointerEvent&) {
  UIController::PlayClickSound();
  if (!hover) return;
  // A fade still running from the last press would dim the new highlight.
  tweener.Kill();
  _isPointerExit = false;
  _isPointerDown = true;
  hover->color.a = 1;
}

void ButtonController::OnPointerUp(const PointerEvent&) {
  if (!_isPointerExit) FadeOut();
}

void ButtonController::OnPointerExit(const PointerEvent&) {
  _isPointerExit = true;
  FadeOut();
}

void ButtonController::FadeOut() {
  // Clearing the flag here lets only the first end of a press start a fade.
  if (std::exchange(_isPointerDown, false) && hover) tweener = Tweens::Fade(hover, 0, kFadeSeconds);
}

}  // namespace boats
