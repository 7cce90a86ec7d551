/*
 * Opens two kinds of gift. GiftBoxOpen plays a timed sequence: the box rises, the event is raised,
 * the particles appear, ShowGift grows a random toy, and ReleaseGift moves it to _parent and
 * switches the box off. GiftToyOpen does its work in one call and throws the toy upward by force.
 * Both raise _onGiftOpen even when the list turns out to be empty.
 */
#include "minigames/holders/gifts.h"

#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "minigames/holders/held_toy.h"
#include "ride/cargo/object_drag.h"
#include "ride/road/boat_scene_controller.h"

namespace boats {
namespace {

constexpr float kBoxRise = 3.5f;
constexpr float kBoxRiseSeconds = 0.5f;
constexpr float kBeat = 1;
constexpr float kGiftRise = 1.5f;
constexpr float kGiftShownScale = 0.8f;
constexpr float kGiftSettledScale = 0.6f;
constexpr Vec3 kShotScale{0.5f, 0.5f, 0};

// A held gift has no weight, stops nothing and takes no finger.
void SetHeld(Object gift, bool held) {
  gift.Get<PolygonCollider>()->SetEnabled(!held);
  gift.Get<Rigidbody>()->SetKinematic(held);
  gift.Get<ObjectDrag>()->SetActive(!held);
  SetCulling(gift, !held);
}

}  // namespace

void GiftBoxOpen::OnCreate() {
  if (!_parent && BoatSceneController::instance) _parent = BoatSceneController::instance->bouyContainer;
}

void GiftBoxOpen::OpenGiftBox() {
  // The old value comes back from the exchange, so a second call ends here and starts no second
  // sequence.
  if (std::exchange(_opened, true)) return;
  const Object box = object.Parent();
  StopCulling(box);  // A gift that is switched off with its box would never be switched on again.
  const auto body = box.Get<Rigidbody>();
  body->SetKinematic(true);
  body->Stop();
  body->simulated = false;
  // The rise takes 0.5 s and two pauses of 1 s follow, so the gift appears 2.5 s after the start.
  Sequence(this)
      .Append(Tweens::Move(box, Vec3(object.Position2D() + Vec2(0, kBoxRise), 0), kBoxRiseSeconds).SetEase(_move_Ease))
      .Join(Tweens::LocalRotate(box, 0.f, kBoxRiseSeconds))
      .AppendCallback(this, [this] { _onGiftOpen.Raise(); })
      .AppendInterval(kBeat)
      .AppendCallback(_particles, &Object::SetActive, true)
      .AppendInterval(kBeat)
      .AppendCallback(this, &GiftBoxOpen::ShowGift);
}

void GiftBoxOpen::ShowGift() {
  // With nothing to show, ReleaseGift still runs so that the box goes away; it skips the empty
  // _gift.
  if (!HasToys(_prefabs, object)) return ReleaseGift();
  _gift = MakeAwake(GetRandomElement(_prefabs), object.Parent());
  SetHeld(_gift, true);
  _gift.SetLocalScale(Vec2(0));
  Sequence(this)
      .Append(Tweens::LocalMoveY(_gift, object.LocalPosition().y + kGiftRise, kBeat).SetEase(_move_Ease))
      .Join(Tweens::Scale(_gift, Vec2(kGiftShownScale), kBeat))
      .Append(Tweens::Scale(_gift, Vec2(kGiftSettledScale), kBeat))
      .AppendCallback(this, &GiftBoxOpen::ReleaseGift);
}

void GiftBoxOpen::ReleaseGift() {
  if (_gift) {
    SetHeld(_gift, false);
    // The gift has to leave the box before the box is switched off below, or it would vanish with
    // it.
    _gift.SetParent(_parent);
  }
  object.Parent().SetActive(false);
}

void GiftToyOpen::ShowGift() {
  _onGiftOpen.Raise();
  if (!HasToys(_prefabs, object)) return;
  const Object gift = MakeAwake(GetRandomElement(_prefabs), object);
  gift.SetParent(object.Parent());
  gift.SetLocalScale(kShotScale);
  SetLocalPositionZ(gift, ObjectDrag::kBeforeIsland);
  const auto toy = gift.Get<ObjectDrag>();
  HandOut(toy);
  // A kinematic body does not answer to forces, so this must come before AddForce.
  toy->rigid->SetKinematic(false);
  toy->AddForce({0, _giftShootForce});
}

}  // namespace boats
