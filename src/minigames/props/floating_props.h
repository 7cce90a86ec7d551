#pragma once

#include <limits>

#include "common/prelude.h"

namespace boats {

// Squeaks when the boat bumps it.
class RubberToy : public Component {
 public:
  float _delayNextSoundPlay = 1;

  void OnCollisionEnter(const Collision& collision) override;

 private:
  float _lastPlayTime = -std::numeric_limits<float>::infinity();
};

// Pushes the first rubber toy that ever entered its trigger, while any is inside.
class ToyForce : public Component {
 public:
  Vec2 _value{0, 1};
  Vec2 _valueForSubmarines{0, 1};
  float _massOfSubmarines = 2;

  void OnTriggerEnter(Handle<Collider> other) override;
  void OnTriggerStay(Handle<Collider> other) override;

 private:
  Handle<Rigidbody> _body;
};

// Holds its body still while the boat is far. A kinematic body is left alone.
class ChangeRigidbodyType : public Component {
 public:
  bool targetIsNull = false;  // Switches the rule on.

  void OnCreate() override;
  void OnFrame() override;

 private:
  Handle<Rigidbody> _body;
  Object _target;
};

}  // namespace boats
