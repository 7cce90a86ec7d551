#pragma once

#include "common/prelude.h"

namespace engine {
class SpriteRenderer;
class Water;
}  // namespace engine

namespace boats {

// Grows as it rises, rides the surface, shrinks away and switches itself off.
class WaterBubble : public Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnDisable() override;

  Handle<Water> water;
  float startScale = 0.3f;

 private:
  void Out();

  Handle<SpriteRenderer> _sprite;
  bool _isUpped = false;
  bool _isOut = false;
};

}  // namespace boats
