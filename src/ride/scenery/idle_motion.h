#pragma once

#include "common/prelude.h"

namespace boats {

struct Idle {
  float sway = 0;    // Degrees to each side.
  float bob = 0;     // Up and down.
  float breath = 0;  // A share of the height.
  float spin = 0;    // Degrees a second.
  float period = 3;

  bool operator==(const Idle&) const = default;
};

// Keeps a piece of scenery gently moving about the pose it was built in, on a phase of its own.
class IdleMotion : public Component {
 public:
  explicit IdleMotion(Idle idle) : _idle(idle) {}

  void OnCreate() override;
  void OnFrame() override;

 private:
  Idle _idle;
  float _time = 0;
  float _angle = 0;
  Vec2 _position{0};
  Vec2 _scale{1};
};

}  // namespace boats
