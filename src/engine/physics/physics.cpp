/*
 * Runs the physics step and finds the colliders under a point. A step carries changes from the
 * components to the solver, advances it, reads the results back into the objects and then reports
 * touches. Between steps, Interpolate places driven objects between their last two poses.
 */
#include "engine/physics/physics.h"

#include "engine/physics/solver/body_link.h"
#include "engine/physics/solver/collider_link.h"
#include "engine/physics/solver/joint_link.h"

namespace engine::Physics {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Link() needs no check here: a Rigidbody has its link before it is registered and keeps it until
// it is removed.
void ForEachLink(void (BodyLink::*step)()) {
  PhysicsWorld::Get().bodies.ForEach([&](Rigidbody& body) { (body.Link()->*step)(); });
}

int DepthOf(Object object) {
  int depth = 0;
  while ((object = object.Parent())) ++depth;
  return depth;
}

// Outer bodies go first, so that none is displaced by its parent after it was put in place.
void ShowBodies(float share) {
  std::vector<std::pair<int, BodyLink*>> driven;
  PhysicsWorld::Get().bodies.ForEach([&](Rigidbody& body) {
    if (body.Link()->IsDriven()) driven.emplace_back(DepthOf(body.object), body.Link());
  });
  // The stable sort keeps bodies of equal depth in the order of the world's list.
  std::ranges::stable_sort(driven, {}, [](const auto& entry) { return entry.first; });
  for (const auto& [depth, link] : driven) {
    link->Show(share);
    // Records the pose just set, so that the next AdoptMoves does not take it for a move made by
    // code.
    link->NoteShown();
  }
}

}  // namespace

std::vector<Hit> PickAll(Vec2 point, LayerMask mask) {
  constexpr float kDepthGrain = 1e-3f;  // Mirroring leaves rounding errors in z.
  std::vector<Hit> hits;
  PhysicsWorld::Get().colliders.ForEach([&](Collider& collider) {
    if (!(mask & MaskOf(collider.object.Layer())) || !collider.OverlapPoint(point)) return;
    const auto body = collider.Body();
    if (body && !body->simulated) return;
    hits.push_back({body ? body->object : collider.object, &collider, point});
  });
  std::ranges::stable_sort(hits, {}, [](const Hit& hit) {
    const Rect bounds = hit.collider->Bounds();
    // Depths are compared in steps of 0.001: 0.0004 and -0.0003 both round to 0, and the area of
    // the bounds then decides.
    return std::pair(std::round(hit.collider->object.Position().z / kDepthGrain), bounds.Width() * bounds.Height());
  });
  return hits;
}

void ForEachBody(const std::function<void(Rigidbody&)>& visit) { PhysicsWorld::Get().bodies.ForEach(visit); }

void Reset() { PhysicsWorld::Reset(); }

void BeginStep() {
  // Puts the objects at their newest simulated pose, so that the components' physics steps do not
  // start from a blended one.
  Interpolate(1);
  ForEachLink(&BodyLink::BeginStep);
}

void Step(float dt) {
  PhysicsWorld& world = PhysicsWorld::Get();
  Interpolate(1);  // A body may have been steered since BeginStep.
  ForEachLink(&BodyLink::AdoptMoves);
  ForEachLink(&BodyLink::PushPose);
  // Colliders follow the body poses and precede PushMotion, which works out mass from the solid
  // shapes. Joints come last, when the bodies are in place.
  world.colliders.ForEach([](Collider& collider) { collider.Link()->Push(); });
  ForEachLink(&BodyLink::PushMotion);
  world.joints.ForEach([](Joint& joint) { joint.Link()->Push(); });

  world.solver.Step(dt, kVelocityIterations, kPositionIterations);

  ForEachLink(&BodyLink::Pull);
  // The objects must stand at the new poses before the touches are updated and announced.
  ShowBodies(1);
  world.touches.Update();
  world.touches.Announce();
}

void Interpolate(float share) {
  // Moves made by code are taken in first; Show would otherwise overwrite them.
  ForEachLink(&BodyLink::AdoptMoves);
  ShowBodies(share);
}

}  // namespace engine::Physics
