#pragma once

#include "minigames/touch_handler.h"

namespace boats {

class Island;
class ShipContainer;

// A swipe to the right sends the ship off.
class ShipSwipe : public OneFingerHandler {
 public:
  ShipSwipe() : OneFingerHandler(10) {}

  void OnFirstFrame() override;
  void OnFrame() override;

  Handle<ShipContainer> _ship;
  Handle<Island> _island;
  Object _hint;  // Shown while a swipe would work.
  Event<> onTouch;

 private:
  static constexpr float _swipeOffset = 2;  // Screen pixels.

  bool FingerLanded(Vec2 position) override;
  void FingerLifted(Vec2 position) override;

  Vec2 _startPosition{0};
};

}  // namespace boats
