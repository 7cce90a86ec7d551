/*
 * Runs the gift of a free sticker: the chest opens, the sticker hops out to be shown, hops on into
 * its frame, and GotSticker is called. Steps that nobody takes are taken by two routines,
 * OpenByItself and FrameByItself. The colliders double as flags for what is still to be done, so a
 * step switches its collider off before it goes on.
 */
#include "garage/sticker_chest.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "persistence/user_preferences.h"
#include "ride/hero/hero.h"
#include "ride/road/boat_scene_controller.h"

namespace boats {
namespace {

constexpr float kParkingSeconds = 6;
constexpr float kChestPatience = 5;
constexpr float kStickerPatience = 4;
constexpr float kGrowDelay = 0.5f;
constexpr float kFlightDelay = 1;
constexpr float kShownScale = 2;
constexpr int kShownOrder = 9;
constexpr float kHopOut = 0.8f;
constexpr float kHopToFrame = 2;
constexpr float kFramedSeconds = 1.2f;

void Show(Handle<Animator> animator) {
  animator->object.SetActive(true);
  animator->SetEnabled(true);
}

}  // namespace

void StickerChest::OnFirstFrame() {
  _chestAnimator = _chestObject.Get<Animator>();
  _chestCollider = _chestObject.Get<BoxCollider>();
  _stickerPointAnimator = _stickerPoint.Get<Animator>();
  _stickerPlaceCollider = _stickerPoint.Get<BoxCollider>();
  _paintingAnimator = _paintingPoint.Get<Animator>();
  for (const Object piece : {_stickerPoint, _paintingPoint, _chestObject}) piece.SetActive(false);
}

void StickerChest::EnabeChest(Action onComplete) {
  isChestEnabled = BoatSceneController::instance->CanGiveFreeSticker();
  // With no sticker to give, onComplete is never called, so a caller has to look at
  // isChestEnabled.
  if (!isChestEnabled) return;
  Show(_chestAnimator);
  gotStickerEvent.AddOnce(onComplete);
  StartRoutine(OpenByItself());
}

Routine StickerChest::OpenByItself() {
  co_await Seconds(kParkingSeconds);
  co_await Seconds(kChestPatience);
  // Eleven seconds in, a collider that is still enabled means that the chest has not been opened.
  if (!_chestCollider->Enabled()) co_return;
  // Keeps FrameByItself from acting, since this routine sends the sticker on itself, 4 seconds
  // after the opening.
  _stickerPlaceCollider->SetEnabled(false);
  OpenChest();
  co_await Seconds(kStickerPatience);
  PlayStickerToPaintAnimation();
}

void StickerChest::OpenChest() {
  // The first opening sets _sticker, so a second one does not count another sticker.
  if (!canOpen || !isChestEnabled || _sticker) return;
  _chestCollider->SetEnabled(false);
  _chestAnimator->SetTrigger(_chestTrigger);
  const auto preferences = UserPreferences::Instance();
  preferences->SetEarnedStickersAmout(preferences->EarnedStickersAmout() + 1);
  _onChestClick.Raise();
  TakeStickerOut();
  FlyToStickerPoint();
}

void StickerChest::TakeStickerOut() {
  _sticker = Instantiate(BoatSceneController::instance->GetFreeSticker(), _startStickerPoint.Position());
  _sticker.SetLocalScale(1);
  _stickerRenderer = _sticker.Get<SpriteRenderer>();
  _stickerRenderer->sortingOrder = _stickerRenderOrder;
}

void StickerChest::FlyToStickerPoint() {
  const float seconds = _flyToStickerPointTime;
  // If the flight takes 1 second, the sticker grows from 0.5 to 1.5 seconds, hops from 1 to 2, and
  // gets its new sorting order at 2, as it lands.
  Tweens::Scale(_sticker, kShownScale, seconds).SetDelay(kGrowDelay);
  Tweens::DelayedCall(kFlightDelay + seconds, _stickerRenderer, [shown = _stickerRenderer] {
    shown->sortingOrder = kShownOrder;
  }).SetUnscaled();
  _tweener = Tweens::Jump(_sticker, _stickerPoint.Position(), kHopOut, 1, seconds).SetDelay(kFlightDelay);
  _tweener.OnComplete(this, [this] {
    Show(_stickerPointAnimator);
    StartRoutine(FrameByItself());
  });
}

Routine StickerChest::FrameByItself() {
  co_await Seconds(kStickerPatience);
  if (_stickerPlaceCollider->Enabled()) PlayStickerToPaintAnimation();
}

void StickerChest::PlayStickerToPaintAnimation() {
  if (!_sticker) return;
  _stickerPlaceCollider->SetEnabled(false);
  Show(_paintingAnimator);
  _chestAnimator->SetTrigger(_chestTrigger);
  _stickerPointAnimator->SetTrigger(_stickerPlaceTrigger);
  _paintingAnimator->SetTrigger(_paintingTrigger);
  _onStickerClick.Raise();
  // The first hop may still be under way; once killed, it cannot pull against the second.
  _tweener.Kill();
  _tweener = Tweens::Jump(_sticker, _paintingPoint.Position(), kHopToFrame, 1, _flyToPaintingPointTime);
  _tweener.OnComplete(this, &StickerChest::OnStickerFramed);
}

void StickerChest::OnStickerFramed() {
  // The frame takes over the picture, and the sticker that flew there is hidden.
  if (_framedSticker) _framedSticker->sprite = _stickerRenderer->sprite;
  _sticker.SetActive(false);
  _stickerPoint.SetActive(true);
  Hero::instance->SetBoolAnimation("isFinish", false);
  Timeout(this, kFramedSeconds, [this] { GotSticker(); });
}

}  // namespace boats
