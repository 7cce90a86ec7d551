#pragma once

#include "engine/core/math.h"

namespace boats {

// A component that is offered the touches on its object while it is registered (see TouchTargetDispatcher).
// `position` is in screen pixels.
class ITouchTarget {
 public:
  // True takes the finger.
  virtual bool TouchBegan(engine::Vec2 position, int fingerId) = 0;
  virtual void TouchMoved(engine::Vec2 /*position*/, int /*fingerId*/) {}
  virtual void TouchEnded(engine::Vec2 /*position*/, int /*fingerId*/) {}
  virtual void TouchCanceled(engine::Vec2 /*position*/, int /*fingerId*/) {}
  // After TouchEnded, for a short tap.
  virtual void TouchClick(engine::Vec2 /*position*/, int /*fingerId*/) {}

 protected:
  ~ITouchTarget() = default;
};

}  // namespace boats
