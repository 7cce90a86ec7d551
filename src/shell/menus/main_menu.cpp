/*
 * Animates the logo, the decorations and the play button; the logo comes in by itself only when
 * the rate button cannot be shown.
 */
#include "shell/menus/main_menu.h"

#include "engine/tween/tweens.h"
#include "shell/parents/rate_manager.h"

namespace boats {
namespace {

constexpr float kLogoDelay = 0.5f;
constexpr float kLogoInSeconds = 0.6f;
constexpr float kLogoOutSeconds = 0.5f;

}  // namespace

void LogoController::OnFirstFrame() {
  if (!RateManager::Instance()->CanShowRateStarButton()) SetActiveLogo(true, kLogoDelay);
}

void LogoController::SetActiveLogo(bool enable, float delay) {
  // Drops an entrance still waiting out its delay, which would otherwise bring back a logo that
  // was just hidden.
  Tweens::Kill(object);
  if (enable) {
    Tweens::Scale(object, 1.f, kLogoInSeconds).SetEase(curve).SetDelay(delay);
  } else {
    Tweens::Scale(object, 0.f, kLogoOutSeconds).SetEase(Ease::OutSine);
  }
}

void MenuItemController::OnJumpMenuItem() {
  if (object.Name() != "Boats") animator->Play("Jumping");
}

void PlayButton::PressPlayButton() {
  // The flag is set by the first press, so later ones do not touch the animator.
  if (!std::exchange(_isPressed, true)) object.Get<Animator>()->SetBool(parametr, true);
}

}  // namespace boats
