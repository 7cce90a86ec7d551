/*
 * Runs a fish that drifts, does tricks and darts off, and thins out animals that stand too close
 * together. The dash halts the drift and the animator until ResetPosition restores them at the end
 * of the tween. The thinning relies on the lists in BoatSceneController, which each animal joins
 * in its first frame.
 */
#include "minigames/props/fish_random_animation.h"

#include "engine/tween/tweens.h"
#include "minigames/holders/held_toy.h"
#include "ride/boat/boat_drag.h"
#include "ride/boat_data.h"
#include "ride/road/boat_scene_controller.h"
#include "shell/sound/sounds_player.h"

namespace boats {
namespace {

constexpr float kNearTheBoat = 25;
constexpr float kAwayDistance = 100;
constexpr float kAwayDepth = -15;
constexpr float kWatchDelay = 0.5f;

}  // namespace

void FishRandomAnimation::OnFirstFrame() {
  _animator = object.Get<Animator>();
  const auto boat = BoatData::CurrentBoat();
  // A fish that starts within 25 units of the boat on either side drifts at once. Others hold
  // still until the end of a dash clears the flag.
  if (boat && std::abs(object.Position().x - boat->object.Position().x) <= kNearTheBoat) NeedHide = false;
}

void FishRandomAnimation::OnFrame() {
  if (!NeedHide) object.SetPosition(Vec3(object.Position2D() + Vec2(delta * Time::Delta(), 0), 0));
}

void FishRandomAnimation::FishRandomNumberGenerator() {
  const int trick = Random::Range(1, maxRange);
  const auto boat = BoatData::CurrentBoat();
  _animator->SetTrigger("Tap");
  // Under water the drawn number is dropped in favour of the fixed trick.
  _animator->SetInteger("FishRandomInteger", boat && boat->isUnderWater ? kUnderWaterTrick : trick);
}

void FishRandomAnimation::SailAway() {
  // Must be read before the tween starts, since ResetPosition puts the fish back here.
  _fishPosition = fish.Position();
  SetAway(true);
  SoundsPlayer::Play(sailAwaySound);
  Tweens::Move(fish, Vec3(object.Position().x + kAwayDistance, kAwayDepth, 0), _sailAwayTime)
      .OnComplete(this, &FishRandomAnimation::ResetPosition);
}

void FishRandomAnimation::ResetPosition() {
  // Hidden before it jumps back, so the jump is not seen. It stays hidden until ShowFish.
  fish.SetActive(false);
  fish.SetPosition(_fishPosition);
  fish.SetEuler(Vec3(0));
  _animator->Rebind();
  SetAway(false);
}

void FishRandomAnimation::SetAway(bool away) {
  NeedHide = away;
  _animator->SetEnabled(!away);
  SetCulling(object, !away);
}

void OverlappingObjects::OnFirstFrame() {
  if (!BoatSceneController::instance) return SetEnabled(false);
  Kin().push_back(object);
  // The others add themselves in their own first frames, so comparing waits half a second for the
  // list to fill.
  _watchFrom = Time::Now() + kWatchDelay;
}

void OverlappingObjects::OnFrame() {
  if (Time::Now() < _watchFrom || !BoatSceneController::instance) return;
  const float x = object.Position().x;
  const bool crowded = std::ranges::any_of(Kin(), [&](Object other) {
    // Destroyed and inactive neighbours do not count, and only the distance along x matters.
    return other && other != object && other.ActiveSelf() && std::abs(other.Position().x - x) <= _minDistance;
  });
  if (!crowded) return;
  // Once it is off the list, its neighbour no longer finds it. Of two at 10 and 14 with a minimum
  // of 5, the first to get here goes and the other stays.
  std::erase(Kin(), object);
  object.SetActive(false);
}

std::vector<Object>& OverlappingObjects::Kin() const {
  return _type == Type::Fish ? BoatSceneController::instance->fishes : BoatSceneController::instance->seahorses;
}

}  // namespace boats
