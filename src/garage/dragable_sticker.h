#pragma once

#include "common/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "paint/colvane.h"

namespace boats {

class Hero;
class Sound;
class StickerPlatform;

// A sticker that floats above the finger. Let go over the boat, it becomes part of the boat's paint.
class DragableSticker : public Component, public DragHandler {
 public:
  // How many are being stuck on right now.
  static inline int stickersStack = 0;

  Texture stickerTexture;
  std::string key;
  std::string type;  // Its platform's.
  float yOffset = 1;
  Event<> _onStick;

  void DropDown();
  // Whether the boat lies where the finger holds it.
  bool Raycast() const;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFocus(bool focused) override;
  void OnDestroy() override;

 private:
  Vec2 HeldPoint() const;
  void LetGo();
  void Stick();
  void FinishSticking();

  Handle<paint::Colvane> _colvane;
  Handle<StickerPlatform> _stickerPlatform;
  Handle<Sound> _sound;
  Handle<Hero> _hero;
  Tween _follow;
  Vec2 _finger{0};
  bool _canDrag = false;
  bool _isSticking = false;
};

}  // namespace boats
