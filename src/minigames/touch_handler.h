#pragma once

#include "shell/touch/touch_target_dispatcher.h"

namespace boats {

// A touch target that is registered while it is enabled, and takes every finger.
class TouchHandler : public Component, public ITouchTarget {
 public:
  explicit TouchHandler(int priority) : _priority(priority) {}

  bool TouchBegan(Vec2, int) override { return true; }
  void OnEnable() override { TouchTargetDispatcher::Register(this, _priority); }
  void OnDisable() override { TouchTargetDispatcher::Unregister(this); }

 private:
  int _priority;
};

// Follows one finger at a time, and refuses the others meanwhile.
class OneFingerHandler : public TouchHandler {
 public:
  using TouchHandler::TouchHandler;

  bool IsTouchBegan() const { return _touchId != kNoFinger; }
  // As if the finger had lifted.
  void EndTouch() { TouchEnded({0, 0}, _touchId); }
  // The rest of that touch goes unheard.
  void ForgetFinger() { _touchId = kNoFinger; }

  bool TouchBegan(Vec2 position, int fingerId) final {
    if (IsTouchBegan() || !FingerLanded(position)) return false;
    _touchId = fingerId;
    return true;
  }
  void TouchMoved(Vec2 position, int fingerId) final {
    if (Follows(fingerId)) FingerMoved(position);
  }
  void TouchEnded(Vec2 position, int fingerId) final {
    if (!Follows(fingerId)) return;
    ForgetFinger();
    FingerLifted(position);
  }
  void TouchCanceled(Vec2 position, int fingerId) final { TouchEnded(position, fingerId); }

 protected:
  // False refuses the finger.
  virtual bool FingerLanded(Vec2 position) = 0;
  virtual void FingerMoved(Vec2 /*position*/) {}
  virtual void FingerLifted(Vec2 position) = 0;

 private:
  static constexpr int kNoFinger = -1;

  bool Follows(int fingerId) const { return IsTouchBegan() && fingerId == _touchId; }

  int _touchId = kNoFinger;
};

}  // namespace boats
