/*
 * Moves a popup in and out. Both directions go through Slide, which turns input off, starts a fade
 * and a delayed move, and names the step to run on arrival. That step turns input on again, then
 * either reports the popup ready or closes the form.
 */
#include "framework/forms/popup_form.h"

#include "engine/tween/tweens.h"
#include "shell/sound/sounds_player.h"

namespace framework {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideDelay = 0.1f;

}  // namespace

void PopupForm::OnActivate() {
  Form::OnActivate();
  Show();
}

// Closed in mid-slide, it never arrives, and must not leave the input off.
void PopupForm::OnDeactivate() {
  if (moveTweener) AllowInput(true);
  moveTweener.Kill();
  fadeTweener.Kill();
}

void PopupForm::Show() {
  _content->SetAnchoredPosition(_hidePosition);
  _fadeScreen->alpha = 0;
  Slide(1, _showPosition, &PopupForm::OnAppear);
}

void PopupForm::Hide() { Slide(0, _hidePosition, &PopupForm::OnDisappear); }

void PopupForm::Slide(float theAlpha, engine::Vec2 thePosition, void (PopupForm::*theArrival)()) {
  AllowInput(false);
  boats::SoundsPlayer::Play(_popupSound);
  // Without this, a Hide during the opening would leave the old move running, and its arrival
  // would still call OnAppear.
  fadeTweener.Kill();
  moveTweener.Kill();
  fadeTweener = engine::Tweens::Fade(_fadeScreen, theAlpha, kSlideSeconds);
  moveTweener = engine::Tweens::LocalMove(_content->object, engine::Vec3(thePosition, 0), kSlideSeconds)
                    .SetDelay(kSlideDelay)
                    .OnComplete(this, theArrival);
}

void PopupForm::OnAppear() {
  AllowInput(true);
  PopupReadyEvent.Raise(*this);
  engine::Log::Info("OnAppear");
}

void PopupForm::OnDisappear() {
  // Comes before the close, which can dispose the form and clear the manager that EventSystem is
  // reached through.
  AllowInput(true);
  DeactivateSelf();
  engine::Log::Info("OnDisappear");
}

void PopupForm::AllowInput(bool theAllowed) const {
  if (EventSystem()) EventSystem()->SetEnabled(theAllowed);
}

}  // namespace framework
