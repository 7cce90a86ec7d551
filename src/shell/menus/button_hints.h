#pragma once

#include "common/prelude.h"
#include "engine/animation/animator.h"
#include "engine/ui/rect_transform.h"

// Two ways in which a button asks to be pressed.
namespace boats {

// Makes its rectangle breathe.
class ButtonAnimation : public Component {
 public:
  float delta = 100;  // Added to the width and the height.

  // Until it is stopped.
  void ScaleAnimation();
  void StopAnimation();

  void OnFirstFrame() override;

 private:
  void BreatheOut();

  Handle<RectTransform> button;
  Vec2 _defaultState{0};
  Vec2 _scaledState{0};
};

// Sets "Play" on its object's animator once the button has been left alone for a while.
class WaiterButtons : public Component {
 public:
  float _fadedStateDuration = 0;

  void ButtonClicked();
  void ChangeCanRevealState(bool canReveal) { _canReveal = canReveal; }

  void OnCreate() override { _animator = object.Get<Animator>(); }
  void OnFrame() override;

 private:
  Handle<Animator> _animator;
  bool _canReveal = false;
  float _timer = 0;
};

}  // namespace boats
