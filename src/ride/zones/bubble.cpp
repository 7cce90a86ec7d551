/*
 * Runs a bubble through a cycle of rise, capture, flight, burst and reset. The crater's trigger
 * starts the rise, and the end of the rise enables the collider. A touch then starts two clocks:
 * the capture sequence, which leads to Lift, and the timeout, which bursts the bubble. Flags
 * shared by these steps refuse repeated calls, and ResetBubble makes the bubble ready for the next
 * rise.
 */
#include "ride/zones/bubble.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "ride/boat/boats_animation.h"
#include "ride/islands/island.h"
#include "ride/sea/pooling_water_bubbles.h"
#include "shell/sound/sounds_player.h"

namespace boats {
namespace {

constexpr float kRisenScale = 2.1f;
constexpr float kRiseSeconds = 1;
constexpr float kCaptureSeconds = 0.5f;
constexpr Vec2 kFlight{2, 12};
constexpr float kSmooth = 0.25f;
constexpr Vec2 kAboveBoat{0, 0.5f * kSmooth};
constexpr float kRestSeconds = 0.5f;

void SetInBubble(BoatDrag& boat, bool inside) {
  boat.isTouchable = !inside;
  if (boat.boatAnimation) boat.boatAnimation->isInBubble = inside;
  if (boat.bubbles) boat.bubbles->object.SetActive(!inside);
}

}  // namespace

void Bubble::OnCreate() { _collider = object.Get<CircleCollider>(); }

void Bubble::OnFirstFrame() {
  _initPosition = object.LocalPosition();
  _bubblePoint = object.Parent().Position();
  // An island that opens takes the boat to its berth.
  Island::onOpenAction.Add(this, [this] {
    if (_boatIn) BlowUp();
  });
}

void Bubble::BubbleRise() {
  if (!std::exchange(_needRise, false)) return;
  onRise.Raise();
  Tweens::MoveY(object, _bubblePoint.y, kRiseSeconds);
  Tweens::Scale(object, kRisenScale, kRiseSeconds).OnComplete(this, &Bubble::SetColliderEnabled, true);
}

void Bubble::OnTriggerEnter(Handle<Collider> other) {
  const auto boat = TaggedBoat(other);
  if (!boat || _boatIn) return;
  BubbleEnterSound();
  _boatIn = true;
  _isBlowUp = false;
  SetInBubble(*boat, true);
  boat->JointMove();  // A finger's spring would go on tugging, and the flight would start from its end.
  boat->rigid->velocity = Vec2(0);

  // Ends what is left of the rise, so that its tweens do not compete with the capture for the
  // bubble's scale.
  Tweens::Kill(object);
  _capture = Sequence(this)
                 .Append(Tweens::Scale(object, _scaleFactor * kRisenScale, kCaptureSeconds))
                 .Join(Tweens::Move(boat->object, object.Position2D(), kCaptureSeconds));
  _capture.OnComplete(this, &Bubble::Lift);
  // The count starts at the touch and not at Lift: with the defaults, the 0.5 s capture leaves 2.5
  // s of flight before the burst.
  Timeout(this, _time, [this] { BlowUp(); });
}

void Bubble::Lift() {
  if (!BoatDrag::instance) return;
  const Vec2 goal = object.Position2D() + kFlight;
  BoatDrag::instance->rigid->velocity = Vec2(0);
  BoatDrag::instance->JointMove(goal.x, goal.y, _time, 0, true, false);
  _canGoUp = true;
}

// In the frame and not in the physics step, so that it moves as smoothly as the boat is drawn.
void Bubble::OnLateFrame() {
  if (_canGoUp && BoatDrag::instance) object.SetPosition(BoatDrag::instance->object.Position2D() + kAboveBoat);
}

void Bubble::BlowUp() {
  // The timeout and an opening island can both lead here for one capture; the first call sets the
  // flag and a later one returns.
  if (std::exchange(_isBlowUp, true)) return;
  object.SetLocalScale(0.f);
  // The capture may still be under way, as when an island opens within half a second of the touch.
  // It has to stop before ResetBoat hands the boat back.
  _capture.Kill();
  SetColliderEnabled(false);
  BubbleExitSound();
  if (_particleExplosion) {
    _particleExplosion->object.SetPosition(object.Position2D());
    _particleExplosion->Play();
  }
  ResetBoat();
  // Until the reset, _boatIn and _canGoUp stay as they were: new touches are refused, and a bubble
  // that was in flight goes on following the boat at zero scale.
  Timeout(this, kRestSeconds, [this] { ResetBubble(); });
}

void Bubble::ResetBoat() {
  if (!BoatDrag::instance) return;
  BoatDrag::instance->JointMove();
  BoatDrag::instance->isDraging = false;
  SetInBubble(*BoatDrag::instance, false);
}

void Bubble::ResetBubble() {
  object.SetLocalScale(0.f);
  object.SetLocalPosition(_initPosition);
  if (_bubble) _bubble.SetActive(true);
  _needRise = true;
  _boatIn = _canGoUp = false;
}

// Ends a capture at once instead of waiting for the timeout. The boat is released only if no burst
// has done so already, and the bubble goes straight to its resting state without sound or
// particles.
void Bubble::OnDisable() {
  if (!_boatIn) return;
  _capture.Kill();
  Tweens::Kill(object);
  SetColliderEnabled(false);
  if (!std::exchange(_isBlowUp, true) && BoatDrag::instance) {
    BoatDrag::instance->rigid->velocity = Vec2(0);
    ResetBoat();
  }
  ResetBubble();
}

void Bubble::BubbleEnterSound() { SoundsPlayer::Play(bubbleEnter); }
void Bubble::BubbleExitSound() { SoundsPlayer::Play(bubbleExit); }

void CraterBubble::OnTriggerEnter(Handle<Collider> other) {
  if (TaggedBoat(other)) _bubble->BubbleRise();
}

}  // namespace boats
