#pragma once

#include "engine/physics/solver/world.h"

namespace engine {

// Keeps a Rigidbody, its object's pose and its body in the solver in agreement.
class BodyLink {
 public:
  explicit BodyLink(Rigidbody& body);
  ~BodyLink();

  // Takes up what code has done to the object's pose since it was last shown.
  void AdoptMoves();
  // Whether physics moves the object, and not the other way round.
  bool IsDriven() const;
  // Puts the object at that share of the way from the previous pose to the present one.
  void Show(float share);
  void NoteShown();

  void BeginStep();
  void PushPose();
  // After the colliders, since their shapes decide the mass's spread.
  void PushMotion();
  void Pull();

  const Pose& Present() const { return _present; }
  void Steer(Pose pose);
  void AddLoad(Vec2 force, float torque);
  Vec2 WorldCenterOfMass() const;
  void ShapesChanged() { _shapesChanged = _massStale = true; }

  b2Body& Solver() const { return *_solver; }
  // Of the last step.
  bool Moved() const { return _moved; }
  Vec2 Travel() const { return _present.position - _lastStepEnd; }
  Vec2 VelocityBefore() const { return _velocityBefore; }

 private:
  void PushKind();
  void PushMass();
  void PushRail();

  Rigidbody& _body;
  b2Body* _solver;
  JointSlot _rail;  // Holds the frozen axes.
  glm::bvec2 _railAxes{false};

  Pose _present;
  Pose _previous;
  Pose _solved;  // Where the solver has it.
  Pose _shown;
  Vec2 _shownLocal{0};
  uint32_t _shownVersion = 0;
  Vec2 _lastStepEnd{0};
  int _steeredSteps = 0;

  b2MassData _unitMass{};
  b2MassData _mass{};
  bool _shapesChanged = true;
  bool _massStale = true;
  Vec2 _force{0};
  float _torque = 0;
  Vec2 _velocityBefore{0};
  bool _moved = true;
};

}  // namespace engine
