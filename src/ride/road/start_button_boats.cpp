/*
 * Shows the start button in two ways: at once on OnShow, and later as a hint from the timer in
 * OnFrame. The first fade clears _isFromStart, which raises OnStartGame and lets the timer run.
 * Each hint uses up _canReveal, which ChangeCanRevealState must set again before another.
 */
#include "ride/road/start_button_boats.h"

#include "engine/animation/animator.h"
#include "persistence/user_preferences.h"
#include "ride/boat/boat_drag.h"
#include "ride/boat/boat_float.h"
#include "ride/boat_data.h"
#include "ride/islands/island.h"
#include "ride/road/finish.h"

namespace boats {

void StartButtonBoats::OnCreate() { _animator = object.Get<Animator>(); }

void StartButtonBoats::OnFirstFrame() {
  startButton.SetActive(false);
  OnShow.AddOnce(this, &StartButtonBoats::StartButtonShow);
  Island::onOpenAction.AddOnce(this, &StartButtonBoats::StartButtonDisable);
  Finish::onFinish.AddOnce(this, &StartButtonBoats::DisableTimerOnFinish);
}

void StartButtonBoats::OnDisable() {
  OnShow.RemoveAllOf(this);
  Island::onOpenAction.RemoveAllOf(this);
  Finish::onFinish.RemoveAllOf(this);
}

void StartButtonBoats::OnFrame() {
  // These only pause the timer. With a limit of 7 s, 4 s idle, a drag and a little over 3 s idle
  // bring the hint, unless ResetTimer was called between.
  if (_isFromStart || !_canReveal || Island::opened || _isFinish || IsBoatMoving()) return;
  _timer += Time::Delta();
  if (_timer <= fadedStateDuration) return;
  // Nothing here sets kShouldFade back to false, so the animator is rebound before it is asked to
  // reveal again.
  if (_animator) _animator->Rebind();
  _timer = 0;
  _canReveal = false;
  StartButtonShow();
}

void StartButtonBoats::StartButtonShow() {
  startButton.SetActive(true);
  if (_animator) _animator->SetBool(kShouldReveal, true);
}

void StartButtonBoats::StartButtonFade() {
  if (_animator) _animator->SetBool(kShouldFade, true);
  if (!std::exchange(_isFromStart, false)) return;
  const auto preferences = UserPreferences::Instance();
  preferences->TutorialSendEvent("tut_start_road", {{"boat", preferences->currentBoat}});
  OnStartGame.Raise();
}

void StartButtonBoats::StartButtonDisable() {
  startButton.SetActive(false);
  _timer = 0;
}

bool StartButtonBoats::IsBoatMoving() const {
  const Handle<BoatDrag> boat = BoatData::instance->currentBoatDrag;
  return (boat && boat->isDraging) || (BoatFloat::instance && BoatFloat::instance->Floating);
}

}  // namespace boats
