/*
 * Gives an object the physics of a boat: a rigid body, a solid outline, a floating hull, a towing
 * joint and the ride components. One of two builds supplies the mass and the water figures. The
 * floating hull is computed from that build alone, so the outline a caller passes shapes what is
 * solid but not how the boat floats.
 */
#include "content/boats/boat_body.h"

#include "common/constants_boat.h"
#include "common/layers.h"
#include "content/ride/world_layout.h"
#include "engine/water/buoyancy.h"
#include "ride/boat/joint_tuning.h"

namespace boats {
namespace {

struct Build {
  float mass;
  float displacement;
  float hullHeight;
  float drag;
  float speedDrag;
  float heaveDrag;
};
constexpr Build kSurfaceBoat{
    .mass = 2, .displacement = 11, .hullHeight = 2, .drag = 0.5f, .speedDrag = 0.6f, .heaveDrag = 3.6f};
constexpr Build kSubmarine{
    .mass = 2.1f, .displacement = 4.6f, .hullHeight = 0.9f, .drag = 0, .speedDrag = 0.3f, .heaveDrag = 3.5f};

constexpr float kHullLength = 5;
constexpr Vec2 kCenterOfMass{0, -0.3f};
// The water push feeds the vertical speed back as a force, which runs away unless this stays above 1 / mass.
constexpr float kAirDrag = 0.85f;

void AddHull(Object boat, const Build& build) {
  // The depth at which the displaced water balances the mass: 2 * 2 / 11 is about 0.36 for the
  // surface boat, 0.9 * 2.1 / 4.6 about 0.41 for the submarine. The keel goes that far below the
  // water level, so a new mass or displacement shifts the hull and not the resting height.
  const float draught = build.hullHeight * build.mass / build.displacement;
  const float keel = World::kWaterLevel - draught - World::kBoatRestY;
  boat.Add<Floater>()->hull = {.size = {kHullLength, build.hullHeight},
                               .offset = {0, keel + build.hullHeight / 2},
                               .displacement = build.displacement,
                               .drag = build.drag,
                               .speedDrag = build.speedDrag,
                               .heaveDrag = build.heaveDrag,
                               .spinDrag = 3};
}

}  // namespace

Handle<BoatDrag> AddBoatBody(Object boat, const BoatBody& body) {
  const Build& build = body.isSubmarine ? kSubmarine : kSurfaceBoat;
  boat.SetTag(ConstantsBoat::boatTag);
  boat.SetLayer(Layers::kTouchable);
  const auto rigid = boat.Add<Rigidbody>();
  rigid->mass = build.mass;
  rigid->inertia = 4;
  rigid->centerOfMass = kCenterOfMass;
  rigid->linearDrag = kAirDrag;
  rigid->angularDrag = 1;
  AddPolygon(boat, body.outline)->friction = 0.02f;
  AddHull(boat, build);

  const auto joint = boat.Add<TargetJoint>();
  joint->frequency = BoatDrag::JointFreq;
  // Off at first, so that a new boat is not pulled towards a target.
  joint->SetEnabled(false);

  const auto drag = boat.Add<BoatDrag>();
  drag->hasMotor = body.hasMotor;
  drag->yPosition = World::kBoatRestY;
  drag->_centerOfMass = boat.AddChild("CenterOfMass", kCenterOfMass);
  boat.Add<BoatRotation>();
  boat.Add<DragForceController>();
  boat.Add<DragFrequencyRegulator>();
  return drag;
}

}  // namespace boats
