#pragma once

#include "common/prelude.h"

namespace engine {
class BoxCollider;
}

namespace boats {

class ObjectDrag;

// The hero's mouth: food held to it is eaten when let go, anything else is refused.
class HeroEat : public Component {
 public:
  static inline Handle<HeroEat> instance;

  // Switches the mouth, when there is one.
  static void Allow(bool allowed);

  bool isActive = true;
  Handle<ObjectDrag> entered;
  // A direct child of the hero.
  Object mouthPosition;
  Handle<BoxCollider> eatCollider;

  void OnCreate() override;
  void OnDisable() override { _isEating = false; }
  void OnFrame() override;
  void OnTriggerStay(Handle<Collider> other) override;
  void OnTriggerExit(Handle<Collider> other) override;

  void ResetEating() { _isEating = _isArguing = false; }

 private:
  void Mouth(bool open);
  void Refuse();
  void ForgetEntered();
  void Eat(Handle<ObjectDrag> food);

  bool _isEating = false;
  bool _isArguing = false;
};

}  // namespace boats
