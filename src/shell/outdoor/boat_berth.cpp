/*
 * Keeps a boat on the waves with an added lift that tweens drive. Showing the row raises the lift
 * from out of sight to 0, and a swipe either way sends it back down. The late frame adds the lift
 * to the rest height, so the tweens never move the boat themselves.
 */
#include "shell/outdoor/boat_berth.h"

#include "engine/tween/tweens.h"
#include "ride/boat/boat_drag.h"
#include "shell/menus/wave_rider.h"
#include "shell/outdoor/swipe_scroll.h"

namespace boats {
namespace {

constexpr float kOutOfSight = -7.5f;
constexpr float kSecondsUnder = 0.52f;  // Until the intro has put the row in place.
constexpr float kHalfLength = 2.5f;
constexpr float kLeapHeight = 1.6f;

}  // namespace

void BoatBerth::OnEnable() {
  Tweens::Kill(this);
  // Set at once, so that the boat is already hidden during the delay before it rises.
  _lift = kOutOfSight;
  Tweens::Field(Handle<BoatBerth>(this), &BoatBerth::_lift, 0, Random::Range(0.5f, 0.75f))
      .SetDelay(kSecondsUnder)
      .SetEase(Ease::OutBack);
}

void BoatBerth::OnFirstFrame() {
  SwipeScroll::instance->onLeftSwipe.Add(this, &BoatBerth::Duck);
  SwipeScroll::instance->onRightSwipe.Add(this, &BoatBerth::Duck);
}

void BoatBerth::Duck() {
  // A rise or leap still running would write the same lift.
  Tweens::Kill(this);
  Tweens::Field(Handle<BoatBerth>(this), &BoatBerth::_lift, kOutOfSight, 0.48f).SetEase(Ease::InBack);
}

void BoatBerth::Greet() { _boat.Get<BoatDrag>()->OnClick(); }

void BoatBerth::Leap() {
  // Rising and ducking count too, so a leap cannot break into them.
  if (Tweens::IsTweening(this)) return;
  // Two loops of 0.26 seconds: up to 1.6 and back to where it began.
  Tweens::Field(Handle<BoatBerth>(this), &BoatBerth::_lift, kLeapHeight, 0.26f).SetLoops(2, LoopType::Yoyo);
}

void BoatBerth::OnLateFrame() {
  if (!_boat) _boat = object.GetInChildren<BoatDrag>()->object;
  WaveRider::Ride(_boat, *water, kHalfLength, restHeight + _lift);
}

}  // namespace boats
