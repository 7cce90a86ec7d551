#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collision.h"
#include "engine/scene/component.h"

namespace engine {

class BodyLink;

enum class BodyType { Dynamic, Kinematic, Static };

// Makes its object, with the colliders on and below it, one body. The fields may be written at any time; the next step
// takes them up. Moving the object by code moves the body. Between steps the object stands at an interpolated pose.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  BodyType type = BodyType::Dynamic;
  bool simulated = true;  // When false, the body and its colliders are out of the world, for touches too.
  float mass = 1;
  std::optional<float> inertia;      // About the centre of mass; by default from the solid colliders.
  std::optional<Vec2> centerOfMass;  // In the body's frame; by default from the solid colliders.
  float gravityScale = 1;
  float linearDrag = 0;
  float angularDrag = 0.05f;
  bool freezeRotation = false;
  bool freezeX = false;
  bool freezeY = false;
  bool continuous = false;      // Never tunnels through other moving bodies.
  bool sweepsTriggers = false;  // Meets the triggers on its whole way, however far it is moved in one step.

  Vec2 velocity{0};
  float angularVelocity = 0;  // Degrees a second.

  bool IsDynamic() const { return type == BodyType::Dynamic; }
  bool IsKinematic() const { return type == BodyType::Kinematic; }
  void SetKinematic(bool kinematic) { type = kinematic ? BodyType::Kinematic : BodyType::Dynamic; }
  void Stop();
  bool IsSleeping() const;
  // About the centre of mass, as of the last step; 0 while it cannot turn.
  float Inertia() const;

  // The simulated pose, which is up to a step ahead of the drawn one.
  Vec2 Position() const;
  float Rotation() const;
  // These take effect without a jump in the picture, so they suit a change in every step.
  void SetRotation(float degrees);
  void MovePosition(Vec2 position);

  // Forces and torques last for the next step. Only dynamic bodies feel them.
  void AddForce(Vec2 force);
  void AddRelativeForce(Vec2 forceInOwnAxes);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint);
  void AddTorque(float torque);
  void AddImpulse(Vec2 impulse);

  // The solid contacts of all its colliders after the last step.
  std::vector<Collision> Contacts() const;

  void OnEnable() override;
  void OnDisable() override;

  // For the engine. None while the body is off.
  BodyLink* Link() const { return _link.get(); }

 private:
  std::unique_ptr<BodyLink> _link;
};

}  // namespace engine
