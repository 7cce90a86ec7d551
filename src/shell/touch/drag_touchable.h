#pragma once

#include "engine/core/math.h"

namespace boats {

// A component that owns a finger from its landing on the object's collider until it lifts (see TouchSystem).
// `point` is in screen pixels.
class IDragTouchable {
 public:
  virtual void OnTouchBegan(engine::Vec3 point, int touchId) = 0;
  // Every frame, moved or not.
  virtual void OnTouchMoved(engine::Vec3 point, int touchId) = 0;
  virtual void OnTouchEnded(engine::Vec3 point, int touchId) = 0;
  // After OnTouchEnded, for a short tap.
  virtual void OnClick() = 0;
  // While true, touch targets under the same finger hear nothing.
  virtual bool IsEnabled() = 0;

 protected:
  ~IDragTouchable() = default;
};

}  // namespace boats
