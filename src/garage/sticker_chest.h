#pragma once

#include "common/prelude.h"
#include "engine/tween/tween.h"

namespace engine {
class Animator;
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

namespace boats {

// The prize at some finishes: a tap opens the chest, and another sends its sticker into a picture frame. For a child
// who only watches, both happen by themselves.
class StickerChest : public Component {
 public:
  bool canOpen = false;
  // The chest and the sticker point each carry an animator and a box, the painting point an animator.
  Object _chestObject;
  Object _startStickerPoint;
  Object _stickerPoint;
  Object _paintingPoint;
  Handle<SpriteRenderer> _framedSticker;  // Shows the sticker once it has arrived; may be none.
  int _stickerRenderOrder = -15;
  std::string _chestTrigger = "OpenChest";
  std::string _stickerPlaceTrigger = "GetSticker";
  std::string _paintingTrigger = "GetSticker";
  float _flyToStickerPointTime = 1;
  float _flyToPaintingPointTime = 1;
  Event<> gotStickerEvent;
  Event<> _onChestClick;
  Event<> _onStickerClick;

  // Shows the chest when a sticker is due. Only then does `onComplete` ever run.
  void EnabeChest(Action onComplete);
  void OpenChest();
  void PlayStickerToPaintAnimation();
  void GotSticker() { gotStickerEvent.Raise(); }
  bool IsEnabled() const { return isChestEnabled; }

  void OnFirstFrame() override;
  void OnDisable() override { gotStickerEvent.Clear(); }

 private:
  Routine OpenByItself();
  Routine FrameByItself();
  void TakeStickerOut();
  void FlyToStickerPoint();
  void OnStickerFramed();

  Handle<Animator> _chestAnimator;
  Handle<Animator> _stickerPointAnimator;
  Handle<Animator> _paintingAnimator;
  Handle<BoxCollider> _chestCollider;
  Handle<BoxCollider> _stickerPlaceCollider;
  Object _sticker;
  Handle<SpriteRenderer> _stickerRenderer;
  Tween _tweener;
  bool isChestEnabled = false;
};

}  // namespace boats
