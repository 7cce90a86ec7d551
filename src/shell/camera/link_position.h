#pragma once

#include <vector>

#include "common/prelude.h"

namespace boats {

// Keeps its object at a fixed offset from a target, axis by axis; z is never written. A link that is created with a
// target that has a link of its own is moved by that one, so a chain updates leader first.
class LinkPosition : public Component {
 public:
  virtual void UpdatePosition();
  void UpdateSubscribes();

  bool CanChangeByX() const { return x; }
  bool CanChangeByY() const { return y; }
  void SetCanChangeByX(bool value) { x = value; }
  void SetCanChangeByY(bool value) { y = value; }

  void OnCreate() override;
  void OnLateFrame() override;

  Object target;
  bool x = true;
  bool y = true;
  std::vector<Handle<LinkPosition>> subscribes;

 protected:
  bool Follows() const { return target && (x || y); }
  // Takes the linked axes from `place`, then moves the followers.
  void MoveTo(Vec2 place);

  Vec3 _offset{0};

 private:
  bool _subscribed = false;
};

// Trails its target: each frame it keeps that share of its own place, so 0 follows rigidly and 1 stands still.
class LinkPositionSmooth : public LinkPosition {
 public:
  void UpdatePosition() override;
  void OnFirstFrame() override;

  float xValue = 0.5f;
  float yValue = 0.5f;
};

}  // namespace boats
