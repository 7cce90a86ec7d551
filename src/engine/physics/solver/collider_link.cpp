/*
 * Turns a collider's described shape into Box2D fixtures and renews them only when something about
 * them has changed. Push attaches on its first run, compares pose, settings and shape with those
 * of the last build, and calls Rebuild on a difference. Fixtures sit on the Rigidbody's solver
 * body when there is one, so that body's link must exist before Push; otherwise they sit on a
 * static body created here, which follows the object. Each rebuild marks the collider as moved and
 * tells the body's link that its shapes changed.
 */
#include "engine/physics/solver/collider_link.h"

#include "engine/physics/solver/body_link.h"
#include "engine/physics/solver/convex_pieces.h"

namespace engine {
namespace {

constexpr float kLeastSize = 0.01f;  // The solver refuses smaller shapes.
constexpr float kRoundingError = 2e-3f;

// From the object's frame to the frame of a body at that pose.
Mat4 RelativeMatrix(Object object, Pose pose) {
  const Mat4& world = object.WorldMatrix();
  Mat4 relative(1);
  // Only the body's place and rotation are taken out, so scale and mirroring remain and end up in
  // the fixture's points.
  relative[0] = Vec4(Rotated(Vec2(world[0]), -pose.angle), 0, 0);
  relative[1] = Vec4(Rotated(Vec2(world[1]), -pose.angle), 0, 0);
  relative[3] = Vec4(pose.ToLocal(Vec2(world[3])), 0, 1);
  return relative;
}

// The third column is left out because RelativeMatrix never changes it. The tolerance keeps
// rounding in a moving object's matrices from rebuilding its fixtures at every push.
bool Differ(const Mat4& a, const Mat4& b) {
  for (int column : {0, 1, 3}) {
    if (Distance(Vec2(a[column]), Vec2(b[column])) > kRoundingError) return true;
  }
  return false;
}

}  // namespace

void ColliderLink::Push() {
  const bool attaching = !_solver;
  if (attaching) Attach();
  _moved = false;
  const bool reshaped = (attaching || _collider.object.PoseVersion() != _poseVersion) && FollowPose();

  static Collider::Shape shape;  // Kept for its memory.
  _collider.Describe(shape);
  // Layer and mask are compared though AddFixture does not use them: new fixtures make the solver
  // ask its contact filter again.
  const Settings settings{_collider.isTrigger, _collider.object.Layer(), _collider.collidesWith,
                          _collider.friction,  _collider.bounciness,     _collider.offset};
  if (!attaching && !reshaped && settings == _settings && shape == _shape) return;
  _settings = settings;
  _shape = shape;
  Rebuild();
}

void ColliderLink::Attach() {
  _body = _collider.Body().Get();
  if (_body) {
    _solver = &_body->Link()->Solver();
  } else {
    const b2BodyDef scenery;
    _solver = PhysicsWorld::Get().solver.CreateBody(&scenery);
    _sceneryPose = {};
  }
}

void ColliderLink::Detach() {
  if (!_solver) return;
  // The fixtures go while _body is still set, since DestroyFixtures needs it to report the change,
  // and before DestroyBody would free them.
  DestroyFixtures();
  if (!_body) PhysicsWorld::Get().solver.DestroyBody(_solver);
  _solver = nullptr;
  _body = nullptr;
}

// True when the shape no longer lies on its body as it did.
bool ColliderLink::FollowPose() {
  _poseVersion = _collider.object.PoseVersion();
  const Pose pose = Pose::Of(_body ? _body->object : _collider.object);
  // Moved scenery teleports its own body and leaves the relative matrix alone, so sliding or
  // turning costs no rebuild, while a new scale does.
  if (!_body && pose != _sceneryPose) {
    PhysicsWorld::Teleport(*_solver, _sceneryPose = pose);
    _moved = true;
  }
  const Mat4 toBody = RelativeMatrix(_collider.object, pose);
  if (!Differ(toBody, _toBody)) return false;
  _toBody = toBody;
  return true;
}

void ColliderLink::Rebuild() {
  DestroyFixtures();
  _moved = true;
  _solver->SetAwake(true);
  const Collider::Shape shape = _shape.Transformed(_toBody, _settings.offset);
  switch (shape.kind) {
    case Collider::Shape::Kind::Circle: {
      b2CircleShape circle;
      circle.m_p = ToSolver(shape.points[0]);
      circle.m_radius = shape.radius;
      if (shape.radius > kLeastSize) AddFixture(circle);
      break;
    }
    case Collider::Shape::Kind::Chain:
      for (size_t i = 1; i < shape.points.size(); ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(ToSolver(shape.points[i - 1]), ToSolver(shape.points[i]));
        if (Distance(shape.points[i - 1], shape.points[i]) > kLeastSize) AddFixture(edge);
      }
      break;
    case Collider::Shape::Kind::Outline:
      for (const std::vector<Vec2>& piece : ConvexPieces(shape.points)) {
        b2Vec2 corners[b2_maxPolygonVertices];
        std::ranges::transform(piece, corners, ToSolver);
        b2PolygonShape polygon;
        polygon.Set(corners, static_cast<int>(piece.size()));
        AddFixture(polygon);
      }
      break;
  }
}

void ColliderLink::AddFixture(const b2Shape& shape) {
  b2FixtureDef definition;
  definition.shape = &shape;
  definition.isSensor = _settings.isTrigger;
  definition.friction = _settings.friction;
  definition.restitution = _settings.bounciness;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&_collider);
  _fixtures.push_back(_solver->CreateFixture(&definition));
}

void ColliderLink::DestroyFixtures() {
  for (b2Fixture* fixture : _fixtures) _solver->DestroyFixture(fixture);
  _fixtures.clear();
  if (_body) _body->Link()->ShapesChanged();
}

bool ColliderLink::Moved() const { return _moved || (_body && (_body->Link()->Moved() || _body->sweepsTriggers)); }

}  // namespace engine
