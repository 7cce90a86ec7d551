/*
 * Slides a panel in and out with its dimming, and switches input to match. Show may pass the
 * parental gate before SlideIn; both directions go through BeginMove, which turns UI input off
 * until OnShown or OnHidden turns it on again. World touch comes back when UIController has no
 * open popup left, so popups can overlap.
 */
#include "shell/popups/base_popup.h"

#include "analytics/analytics_manager.h"
#include "engine/app/app.h"
#include "engine/tween/tweens.h"
#include "ride/boat/boat_float.h"
#include "shell/popups/parent_gate_numbers.h"
#include "shell/popups/ui_controller.h"
#include "shell/sound/sounds_player.h"
#include "shell/touch/touch_system.h"

namespace boats {
namespace {

constexpr float kMoveSeconds = 0.3f;
// The dimming leads the panel in and follows it out.
constexpr float kLagSeconds = 0.1f;

}  // namespace

void BasePopup::Show() {
  SetTouchSystemState(false);
  Show(nullptr);
}

void BasePopup::Show(Action onComplete) {
  if (parentalGatePopup && canShowParentalGateBeforeShow) {
    parentalGatePopup->Show({this, &BasePopup::SlideIn, onComplete}, onClose);
  } else {
    SlideIn(onComplete);
  }
}

void BasePopup::SlideIn(Action onComplete) {
  UIController::AddPopup(this);
  // A popup caught while still sliding out is active, so it turns back from where it is instead of
  // jumping to the hidden position.
  if (!object.ActiveSelf()) {
    object.SetActive(true);
    content->SetAnchoredPosition(hidePosition);
    fadeScreen->alpha = 0;
  }
  object.SetSiblingIndex(object.Parent().ChildCount());
  BeginMove();
  fadeTweener = Tweens::Fade(fadeScreen, 1, kMoveSeconds);
  moveTweener = Tweens::LocalMove(content->object, showPosition, kMoveSeconds)
                    .SetDelay(kLagSeconds)
                    .OnComplete(this, &BasePopup::OnShown, onComplete);
  OnShow();
}

void BasePopup::Hide(Action onComplete) {
  UIController::RemovePopup(this);
  // This popup must be off the list first, or it would count as open and keep touch off.
  SetTouchSystemState(!UIController::HasOpenPopup());
  if (!object.ActiveSelf()) return;
  BeginMove();
  // The fade ends last, at 0.1 + 0.3 = 0.4 seconds against 0.3 for the panel, so OnHidden hangs on
  // it. On the way in the panel is the late one and carries OnShown.
  fadeTweener = Tweens::Fade(fadeScreen, 0, kMoveSeconds)
                    .SetDelay(kLagSeconds)
                    .OnComplete(this, &BasePopup::OnHidden, onComplete);
  moveTweener = Tweens::LocalMove(content->object, hidePosition, kMoveSeconds);
}

void BasePopup::BeginMove() {
  if (!eventSystem) eventSystem = EventSystem::Current();
  if (eventSystem) eventSystem->SetEnabled(false);
  SoundsPlayer::Play(popupSound);
  // A Hide during the slide in must not leave two tweens pulling at the same panel.
  moveTweener.Kill();
  fadeTweener.Kill();
}

void BasePopup::OnShown(Action onComplete) {
  if (eventSystem) eventSystem->SetEnabled(true);
  // Show(onComplete) has not switched touch off by itself, so it happens here at the latest.
  SetTouchSystemState(false);
  onComplete();
}

void BasePopup::OnHidden(Action onComplete) {
  object.SetActive(false);
  if (eventSystem) eventSystem->SetEnabled(true);
  eventSystem = nullptr;
  onComplete();
  // Emptied before it runs, so an onClose set by the callback itself survives for the next hiding.
  std::exchange(onClose, nullptr)();
}

void BasePopup::SetTouchSystemState(bool value) {
  if (BoatFloat::instance) BoatFloat::instance->SetEnabled(value);
  if (TouchSystem::instance) TouchSystem::instance->IsActive = value;
}

void BasePopup::SendEvent(const std::string& eventName, const EventParams& eventParams) {
  AnalyticsManager::Send(eventName, eventParams);
}

void ExitPopup::Quit() { App::RequestQuit(); }

}  // namespace boats
