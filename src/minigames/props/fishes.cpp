/*
 * Runs a shoal as a state machine: it waits, closes in on a boat that touches it, follows at an
 * offset, and returns when it is too far from its start. OnFrame places it while it is with the
 * boat, and a tween moves it on the way home. ShoalReset ends the trip from whatever state it is
 * in, also when an island opens or the boat is gone, so it has to undo everything the other
 * methods set.
 */
#include "minigames/props/fishes.h"

#include "engine/tween/tweens.h"
#include "ride/islands/island.h"
#include "ride/zones/boat_detection.h"

namespace boats {
namespace {

constexpr const char* kTurnLeft = "TurnLeft";
constexpr const char* kTurnRight = "TurnRight";
constexpr const char* kSwimHomeCall = "SwimHome";
constexpr float kAttachSeconds = 2;
constexpr float kTurnSeconds = 0.7f;
constexpr float kPauseSeconds = 0.5f;
constexpr float kTurningSpeed = 1;

}  // namespace

void Fishes::OnEnable() { Island::onOpenAction.AddOnce(this, &Fishes::ShoalReset); }

void Fishes::OnDisable() { Island::onOpenAction.Remove(this, &Fishes::ShoalReset); }

void Fishes::OnFirstFrame() {
  _parent = object.Parent();
  _startPosition = object.Position();
  for (const auto& fish : _fish) fish->keepStateOnDisable = true;
}

void Fishes::OnTriggerEnter(Handle<Collider> other) {
  const auto boat = TaggedBoat(other);
  // A touch during a trip is ignored, so the boat cannot change halfway.
  if (!boat || currentFishState != FishState::Waiting) return;
  _boat = boat;
  currentFishState = FishState::Attaching;
}

void Fishes::OnFrame() {
  // On the way home the delayed call and the tween are in charge, and placing the shoal by the
  // boat would fight them.
  if (currentFishState == FishState::Waiting || currentFishState == FishState::Returning) return;
  if (!_boat) return ShoalReset();
  TurnWithBoat();
  currentFishState == FishState::Following ? Follow() : Attach();
}

// After the swim home has moved it.
void Fishes::OnLateFrame() {
  const float y = object.Position().y;
  // Holds in every state: with levels of -8 and -4, a height of -2 becomes -4.
  if (y < _sandLevel || y > _waterLevel) SetPositionY(object, Clamp(y, _sandLevel, _waterLevel));
}

Vec2 Fishes::PlaceByBoat() const { return _boat->object.Position2D() + Vec2(_offsetX, _offsetY); }

void Fishes::Attach() {
  // Leaves its parent so as not to be carried along by it; ShoalReset puts it back.
  if (object.Parent()) object.SetParent({});
  // True only in the first frame of attaching, so the tween is started once.
  if (_lerpCoef == 0 && !_tween) {
    _tween = Tweens::Field(Handle<Fishes>(this), &Fishes::_lerpCoef, 1, kAttachSeconds).SetEase(Ease::InOutCubic);
  }
  if (_lerpCoef == 1) currentFishState = FishState::Following;
  // Blends from the present place, not from the start, so the shoal closes in on a moving boat and
  // is exactly at its side when the coefficient reaches 1.
  object.SetPosition(Vec3(Lerp(object.Position2D(), PlaceByBoat(), _lerpCoef), 0));
}

void Fishes::Follow() {
  object.SetPosition(PlaceByBoat());
  if (Distance(object.Position2D(), Vec2(_startPosition)) >= _floatDistance) TurnHome();
}

void Fishes::TurnWithBoat() {
  const float speed = _boat->rigid->velocity.x;
  // At 1 unit a second or slower the shoal keeps its heading, so a bobbing boat does not make it
  // flip to and fro.
  if (std::abs(speed) <= kTurningSpeed) return;
  const bool left = speed < 0;
  // One of the two flags is set at a time, which lets a turn fire once and not in every frame.
  if (!(left ? _canTurnLeft : _canTurnRight)) return;
  for (const auto& fish : _fish) {
    // An opposite turn that has not played yet would otherwise still be waiting and play
    // afterwards.
    fish->ResetTrigger(left ? kTurnRight : kTurnLeft);
    fish->SetTrigger(left ? kTurnLeft : kTurnRight);
  }
  _canTurnRight = left;
  _canTurnLeft = !left;
}

void Fishes::TurnHome() {
  currentFishState = FishState::Returning;
  const bool isFishMovingToRight = object.Position().x > _startPosition.x;
  for (const auto& fish : _fish) fish->SetTrigger(isFishMovingToRight ? kTurnLeft : kTurnRight);
  // The turn gets 0.7 seconds, the tween's delay adds 0.5, and only then does the swim of
  // _sailBackTime begin.
  CallLater(kSwimHomeCall, kTurnSeconds, [this] { SwimHome(); });
}

void Fishes::SwimHome() {
  _tween.Kill();
  _tween =
      Tweens::Move(object, _startPosition, _sailBackTime).SetDelay(kPauseSeconds).OnComplete(this, &Fishes::ShoalReset);
}

void Fishes::ShoalReset() {
  _tween.Kill();
  // A swim still pending would otherwise set off with a shoal that is already waiting.
  CancelCalls(kSwimHomeCall);
  object.SetPosition(_startPosition);
  object.SetParent(_parent);
  currentFishState = FishState::Waiting;
  _lerpCoef = 0;
  for (const auto& fish : _fish) fish->Rebind();
  // The rebound animators are back in their first pose, so the flags return to their first values
  // too, with a left turn as the next one allowed.
  _canTurnRight = false;
  _canTurnLeft = true;
}

}  // namespace boats
