/*
 * Carries a sticker from its platform to the boat, or lets it fall. OnBeginDrag sets _canDrag,
 * without which the later drag events do nothing; OnEndDrag asks Raycast and goes on to Stick or
 * DropDown, and both clear the flag through LetGo. The static stickersStack goes up in Stick and
 * must come down once for that sticker, in FinishSticking or, if it is destroyed sooner, in
 * OnDestroy.
 */
#include "garage/dragable_sticker.h"

#include "common/constants_boat.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "garage/paint_department.h"
#include "garage/sticker_department.h"
#include "ride/hero/hero.h"
#include "shell/sound/sound.h"

namespace boats {
namespace {

struct Scaling {
  float scale;
  float seconds;
};
constexpr Scaling kScaleOnDrag{1.1f, 0.5f};
constexpr Scaling kScaleOnSticking{1, 0.2f};
constexpr Scaling kScaleOnStuck{1.1f, 0.2f};

constexpr int kHeldOrder = 10;
constexpr float kFollowSeconds = 0.3f;
constexpr float kVanishSeconds = 0.05f;
constexpr float kDroppedY = -11;
constexpr float kDropSeconds = 1.3f;
constexpr float kDroppedLife = 2;
enum Clips { kPeelClip, kStuckClip, kDropClip };

Tween ScaleTo(Object object, Scaling scaling) { return Tweens::Scale(object, scaling.scale, scaling.seconds); }

}  // namespace

void DragableSticker::OnCreate() { _sound = object.Get<Sound>(); }

void DragableSticker::OnFirstFrame() {
  _colvane = PaintDepartment::instance->colvane;
  _stickerPlatform = StickerDepartment::instance->GetStickerPlatform(type);
  _hero = Hero::instance;
}

void DragableSticker::OnBeginDrag(const PointerEvent&) {
  if (Input::TouchCount() != 1) return;
  _stickerPlatform->CreateNextSticker();
  object.Get<SpriteRenderer>()->sortingOrder = kHeldOrder;
  object.SetParent({});
  Tweens::Kill(object);
  ScaleTo(object, kScaleOnDrag);
  _canDrag = true;
  _sound->PlaySoundClip(kPeelClip);
  if (_hero) _hero->EnableStalking(object);
}

void DragableSticker::OnDrag(const PointerEvent& event) {
  if (!_canDrag) return;
  _finger = event.position;
  // Only the last move is killed; killing all tweens of the object would also stop the growth
  // begun in OnBeginDrag.
  _follow.Kill();
  _follow = Tweens::Move(object, Vec3(HeldPoint(), 0), kFollowSeconds);
}

void DragableSticker::OnEndDrag(const PointerEvent&) {
  if (!_canDrag) return;
  if (_colvane && Raycast()) {
    Stick();
  } else {
    DropDown();
  }
}

void DragableSticker::OnFocus(bool focused) {
  // A drag cut off by the loss of focus may never get its end event.
  if (!focused && _canDrag) DropDown();
}

Vec2 DragableSticker::HeldPoint() const { return Camera::Main()->ScreenToWorld(_finger) + Vec2(0, yOffset); }

bool DragableSticker::Raycast() const {
  // Asks about the point the finger aims at and not the sticker's own place, which trails behind
  // while the follow tween runs.
  return std::ranges::any_of(Physics::PickAll(HeldPoint()), [](const Physics::Hit& hit) {
    return hit.collider->object.HasTag(ConstantsBoat::boatTag);
  });
}

void DragableSticker::LetGo() {
  _canDrag = false;
  // Ends the follow as well, or it would pull the sticker away from the place that Stick sets.
  Tweens::Kill(object);
  object.Get<Collider>()->SetEnabled(false);
  if (_hero) _hero->DisableStalking();
}

void DragableSticker::Stick() {
  if (_hero) _hero->PlayAnimOnPaste();
  LetGo();
  _isSticking = true;
  ++stickersStack;
  object.SetPosition(HeldPoint());  // After a quick flick it is still on its way here.
  _colvane->UsePaster(stickerTexture, false);
  _colvane->Paster(object.Position2D(), 0);
  _onStick.Raise();
  Sequence(object)
      .Append(ScaleTo(object, kScaleOnSticking))
      .Append(ScaleTo(object, kScaleOnStuck))
      .AppendCallback(this, &DragableSticker::FinishSticking);
}

void DragableSticker::FinishSticking() {
  _sound->PlaySoundClip(kStuckClip);
  // The flag falls together with the count, so OnDestroy does not count this sticker down again.
  _isSticking = false;
  --stickersStack;
  object.DestroyAfter(kVanishSeconds);
}

void DragableSticker::DropDown() {
  LetGo();
  _sound->PlaySoundClip(kDropClip);
  // The fall ends after 1.3 seconds, within the 2 that the object has left.
  Tweens::MoveY(object, kDroppedY, kDropSeconds).SetEase(Ease::InCubic);
  object.DestroyAfter(kDroppedLife);
  Destroy();
}

void DragableSticker::OnDestroy() {
  if (_isSticking) --stickersStack;
  if (_canDrag && _hero) _hero->DisableStalking();
}

}  // namespace boats
