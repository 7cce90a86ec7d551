/*
 * Keeps one Rigidbody and its solver body in agreement. _present is the simulated pose, _previous
 * the one it is blended from, _solved the one the solver last held, and _shown the one last noted
 * on the object. Comparing _shown with the object reveals moves made by code, and comparing
 * _present with _solved reveals what the solver must be told. In a step, AdoptMoves, PushPose and
 * PushMotion feed the solver, and Pull reads it back.
 */
#include "engine/physics/solver/body_link.h"

namespace engine {
namespace {

// Smaller changes are rounding, as when an object far down the road is given another parent.
constexpr float kLeastMove = 1e-3f;
constexpr float kLeastTurn = 1e-2f;
// Box2D takes a mass of zero or less as 1 and does not turn a body without inertia, so both are
// kept above zero.
constexpr float kLeastMass = 1e-4f;
constexpr float kLeastInertiaPerMass = 1e-2f;

b2BodyType SolverType(BodyType type) {
  return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

void TurnTo(Object object, float angle) {
  const float turn = DeltaAngle(Pose::Of(object).angle, angle);
  if (std::abs(turn) < 1e-4f) return;
  // An object turned to face away rotates the opposite way in the picture, so the sign of its own
  // turn is flipped.
  const bool seenFromBehind = (object.Rotation() * Vec3(0, 0, 1)).z < 0;
  object.SetAngle(object.Angle() + (seenFromBehind ? -turn : turn));
}

// The centre and the inertia about it of the solid shapes, for a mass of 1.
b2MassData UnitMassOf(b2Body& body) {
  b2MassData sum{0, {0, 0}, 0};
  for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    // Triggers add no weight.
    if (fixture->IsSensor()) continue;
    b2MassData part;
    fixture->GetShape()->ComputeMass(&part, 1);
    sum = {sum.mass + part.mass, sum.center + part.mass * part.center, sum.I + part.I};
  }
  // Without solid area, as with edges alone, the body gets an inertia of 1 about its origin.
  if (sum.mass <= 0) return {1, {0, 0}, 1};
  const b2Vec2 center = 1 / sum.mass * sum.center;
  // The sum is about the body's origin; this shifts it to the centre. A unit box centred at (2, 0)
  // has 4 + 1/6 about the origin and keeps 1/6.
  return {1, center, sum.I / sum.mass - center.LengthSquared()};
}

}  // namespace

BodyLink::BodyLink(Rigidbody& body) : _body(body) {
  // All poses start equal, so the first step sees no move unless one is made. The definition
  // leaves the solver body static until PushKind gives it its real type.
  _present = _previous = _solved = Pose::Of(body.object);
  _lastStepEnd = _present.position;
  NoteShown();
  b2BodyDef definition;
  definition.position = ToSolver(_present.position);
  definition.angle = _present.angle * kDegToRad;
  _solver = PhysicsWorld::Get().solver.CreateBody(&definition);
}

BodyLink::~BodyLink() { PhysicsWorld::Get().solver.DestroyBody(_solver); }

bool BodyLink::IsDriven() const {
  if (!_body.simulated || _body.type == BodyType::Static) return false;
  // A kinematic body at rest is not driven: its object's pose rules, and AdoptMoves copies it from
  // there.
  return _body.IsDynamic() || _steeredSteps > 0 || _body.velocity != Vec2(0) || _body.angularVelocity != 0;
}

void BodyLink::AdoptMoves() {
  const Object object = _body.object;
  if (!IsDriven()) {
    if (object.PoseVersion() != _shownVersion) NoteShown();
    _present = _previous = _shown;
    return;
  }
  if (object.PoseVersion() == _shownVersion) return;

  const Pose before = _shown;
  const Vec2 localBefore = _shownLocal;
  NoteShown();
  // An unchanged local position means that a parent moved. The body is then shifted and keeps its
  // lead over the picture: shown at 2 and simulated at 2.3, a shift of 10 leads to 12.3. A place
  // set by code is taken exactly, so 12 stays 12.
  const bool carriedByParent = _shownLocal == localBefore;
  for (int axis = 0; axis < 2; ++axis) {
    const float move = _shown.position[axis] - before.position[axis];
    // Each axis is judged alone, so setting only x leaves the simulated y as it was.
    if (std::abs(move) < kLeastMove) continue;
    _present.position[axis] = carriedByParent ? _present.position[axis] + move : _shown.position[axis];
    _previous.position[axis] = carriedByParent ? _previous.position[axis] + move : _shown.position[axis];
  }
  if (std::abs(DeltaAngle(before.angle, _shown.angle)) > kLeastTurn) {
    // Adds the shorter turn to the running angle: 350 with the object at 10 becomes 370. Setting
    // _previous as well keeps Show from sweeping through the change.
    _previous.angle = _present.angle += DeltaAngle(_present.angle, _shown.angle);
  }
}

void BodyLink::Show(float share) {
  _body.object.SetPosition(share < 1 ? Lerp(_previous.position, _present.position, share) : _present.position);
  TurnTo(_body.object, Lerp(_previous.angle, _present.angle, share));
}

void BodyLink::NoteShown() {
  _shown = Pose::Of(_body.object);
  _shownLocal = _body.object.LocalPosition();
  _shownVersion = _body.object.PoseVersion();
}

// Leaves _previous alone, so Show still blends from the old pose, whereas AdoptMoves shifts both.
// The counter keeps a kinematic body without velocity driven for long enough to be shown.
void BodyLink::Steer(Pose pose) {
  _steeredSteps = 2;  // This step, and the frames that are drawn from it.
  _present = pose;
}

void BodyLink::AddLoad(Vec2 force, float torque) {
  _force += force;
  _torque += torque;
}

Vec2 BodyLink::WorldCenterOfMass() const {
  return _present.position +
         Rotated(_body.centerOfMass.value_or(FromSolver(_solver->GetLocalCenter())), _present.angle);
}

void BodyLink::BeginStep() {
  // Done before the components' physics steps, so a MovePosition in them changes only _present and
  // the picture glides there.
  _previous = _present;
  _lastStepEnd = _solved.position;
  _steeredSteps = std::max(_steeredSteps - 1, 0);
}

void BodyLink::PushPose() {
  _moved = _present != _solved;
  if (_moved) {
    // The rail is anchored where the body stood and would pull it back; PushRail makes a new one
    // at the new place.
    if (_present.position != _solved.position) _rail.Release();
    PhysicsWorld::Teleport(*_solver, _solved = _present);
  }
  PushKind();
}

void BodyLink::PushKind() {
  // Written only on a change, because waking the body each time would never let it fall asleep.
  if (_solver->GetType() != SolverType(_body.type) || _solver->IsEnabled() != _body.simulated) {
    _solver->SetType(SolverType(_body.type));
    _solver->SetEnabled(_body.simulated);
    _solver->SetAwake(true);
    _massStale = _moved = true;
  }
  if (_solver->IsFixedRotation() != _body.freezeRotation || _solver->GetGravityScale() != _body.gravityScale) {
    _solver->SetFixedRotation(_body.freezeRotation);
    _solver->SetGravityScale(_body.gravityScale);
    // A sleeping body would not notice a new gravity scale.
    _solver->SetAwake(true);
    _massStale = true;
  }
  _solver->SetLinearDamping(_body.linearDrag);
  _solver->SetAngularDamping(_body.angularDrag);
  _solver->SetBullet(_body.continuous);
}

void BodyLink::PushMotion() {
  // Mass goes first: the rail is anchored at the centre of mass, and Box2D adjusts the velocity of
  // a turning body when that centre shifts, so the wanted velocity must be written afterwards.
  PushMass();
  PushRail();
  if (_body.freezeRotation) _body.angularVelocity = 0;
  // Setting a velocity, even the same one, keeps a body from falling asleep.
  if (_body.velocity != FromSolver(_solver->GetLinearVelocity())) _solver->SetLinearVelocity(ToSolver(_body.velocity));
  if (_body.angularVelocity != _solver->GetAngularVelocity() * kRadToDeg) {
    _solver->SetAngularVelocity(_body.angularVelocity * kDegToRad);
  }
  if (_body.simulated && (_force != Vec2(0) || _torque != 0)) {
    _solver->ApplyForceToCenter(ToSolver(_force), true);
    _solver->ApplyTorque(_torque, true);
  }
  // Cleared even when the body is not simulated, so that loads do not pile up until it returns.
  _force = Vec2(0);
  _torque = 0;
  _velocityBefore = _body.velocity;
}

// The solver forgets a given mass whenever the shapes, the type or the frozen rotation change.
void BodyLink::PushMass() {
  if (std::exchange(_shapesChanged, false)) _unitMass = UnitMassOf(*_solver);
  const float mass = std::max(_body.mass, kLeastMass);
  const b2Vec2 center = _body.centerOfMass ? ToSolver(*_body.centerOfMass) : _unitMass.center;
  // A unit inertia of 0.2 and a mass of 3 give 0.6; the floor would be 0.03.
  const float inertia = std::max(_body.inertia.value_or(_unitMass.I * mass), kLeastInertiaPerMass * mass);
  // Box2D wants the inertia about the body's origin. With the centre 0.5 away, 0.6 becomes 0.6 + 3
  // * 0.25 = 1.35.
  const b2MassData data{mass, center, inertia + mass * center.LengthSquared()};
  if (!_massStale && data.mass == _mass.mass && data.center == _mass.center && data.I == _mass.I) return;
  _mass = data;
  _massStale = false;
  _solver->SetMassData(&data);
}

void BodyLink::PushRail() {
  // Only dynamic bodies get a rail, since joints cannot hold back the others.
  const glm::bvec2 axes(_body.freezeX && _body.IsDynamic(), _body.freezeY && _body.IsDynamic());
  if (std::exchange(_railAxes, axes) != axes) _rail.Release();
  if (_rail.Get() || !glm::any(axes)) return;
  b2Body* ground = PhysicsWorld::Get().ground;
  if (glm::all(axes)) {
    // With both axes frozen, a pin at the centre of mass still lets the body turn.
    b2RevoluteJointDef pin;
    pin.Initialize(ground, _solver, _solver->GetWorldCenter());
    _rail.Create(pin);
  } else {
    // A wheel joint leaves turning and sliding along its axis free, so a frozen x takes the y axis
    // as its rail.
    b2WheelJointDef rail;
    rail.Initialize(ground, _solver, _solver->GetWorldCenter(), axes.x ? b2Vec2(0, 1) : b2Vec2(1, 0));
    _rail.Create(rail);
  }
}

void BodyLink::Pull() {
  // A body that is not driven follows its object, so nothing is read back over its fields.
  if (!IsDriven()) return;
  _body.velocity = FromSolver(_solver->GetLinearVelocity());
  _body.angularVelocity = _solver->GetAngularVelocity() * kRadToDeg;
  const Pose pose{FromSolver(_solver->GetPosition()), _solver->GetAngle() * kRadToDeg};
  // Adds to what PushPose and PushKind noted, so a teleport still counts when the solver itself
  // moved nothing.
  _moved |= pose != _solved;
  _present = _solved = pose;
}

}  // namespace engine
