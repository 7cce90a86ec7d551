/*
 * Makes the boat parts that lie on the construction conveyor, ready to be dragged. AddBoatParts
 * walks the table from Departments and has AddBoatPart make an object for each design, with a
 * body, a touch area and a DragShipSide. Hulls also get sockets and a Floater, and the balloons a
 * knot. AddLook then ties the part's grabbed, fitted and dropped events to animation, sparks and
 * sounds. The returned handles follow the order of the table.
 */
#include "content/minigames/construction/boat_parts.h"

#include "common/constants_boat.h"
#include "common/layers.h"
#include "content/islands/make_island.h"
#include "content/parts/clips.h"
#include "content/sound/sounds.h"
#include "content/world/bubbles.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/rig.h"
#include "engine/water/buoyancy.h"
#include "minigames/construction/drag_ship_side.h"

namespace boats {
namespace {

using enum PartName;

struct PartDesign {
  PartName name;
  const char* picture;
  int order;
  const char* sound;  // When it is fitted.
};

// The x is that of the middle of three parts, because AddBoatParts starts one kSpacing to its
// left. A department with another number of parts would sit off centre.
struct Department {
  PartType type;
  float x;
  float scale;  // On the conveyor.
  std::vector<PartDesign> parts;
};

std::vector<Department> Departments() {
  using namespace YardOrder;
  Department bodies{PartType::Body, 0, 0.86f};
  bodies.parts.push_back({BodyBoat, "hull-boat", kHull, "boat/horn"});
  bodies.parts.push_back({BodyRaceBoat, "hull-racer", kHull, "toy/zoom"});
  bodies.parts.push_back({BodySub, "hull-sub", kHull, "boat/sonar"});
  Department masts{PartType::Mast, 25.5f, 0.85f};
  masts.parts.push_back({MastSail, "sail", kMast, "boat/sail_fill"});
  masts.parts.push_back({MastCabine, "cabin", kMast, "island/toot"});
  masts.parts.push_back({MastWing, "wing", kMast, "boat/unfold"});
  Department propellers{PartType::Propellers, 51, 1.15f};
  propellers.parts.push_back({AllPropellerMain, "fan", kFan, "ui/whoosh"});
  propellers.parts.push_back({PropellerMain, "screw", kPropeller, "boat/putter_start"});
  propellers.parts.push_back({Wheel, "paddle-wheel", kPropeller, "toy/ratchet"});
  Department upgrades{PartType::Upgrades, 76.2f, 1};
  upgrades.parts.push_back({Flag, "flag", kUpgrade, "jingle/chime"});
  upgrades.parts.push_back({Police, "beacon", kUpgrade, "boat/horn_siren"});
  upgrades.parts.push_back({Balloon, "balloons", kFan, "toy/squeak"});
  return {bodies, masts, propellers, upgrades};
}

constexpr float kSpacing = 4.9f;
constexpr float kBelowTheView = -11;
constexpr Vec2 kLeastTouchArea{2.2f, 1.9f};
constexpr float kKnotRadius = 0.9f;  // The string is long, and a child aims with the balloons.
constexpr Vec2 kWakePoint{-2.6f, -0.8f};

// One table for all parts, of which each drawing has a few.
Clip Working() {
  constexpr float kLength = 4;
  return Loop(kLength, {Blink(1.9f, 0.08f),
                        {"rotor", Property::Angle, Turning(-720, kLength)},
                        {"sail", Property::ScaleX, Sine(0.05f, kLength, 1, 2)},
                        {"jib", Property::ScaleX, Sine(0.08f, kLength, 1, 3)},
                        {"funnel", Property::ScaleY, Sine(0.05f, kLength, 1, 5)},
                        {"wing", Property::Angle, Sine(3, kLength, 0, 2)},
                        {"cloth", Property::ScaleX, Sine(0.1f, kLength, 0.95f, 5)},
                        {"cloth", Property::Angle, Sine(4, kLength, 0, 3)},
                        {"rays", Property::Scale, Sine(0.14f, kLength, 1, 6)},
                        {"bunch", Property::Angle, Sine(5, kLength, 0, 2)}});
}

// The squash scales the whole part on the first layer, while "Working" loops on the second, so a
// part goes on moving when it is grabbed or fitted.
StateMachine PartStates() {
  StateMachine machine;
  machine.State("Rest");
  machine.OneShot("Squash",
                  {.length = 0.35f,
                   .tracks = {{"", Property::ScaleX, {{0, 1}, {0.08f, 1.12f}, {0.2f, 0.95f}, {0.35f, 1}}},
                              {"", Property::ScaleY, {{0, 1}, {0.08f, 0.85f}, {0.2f, 1.08f}, {0.35f, 1}}}}},
                  "Squash");
  machine.NextLayer();
  machine.State("Working", Working());
  return machine;
}

// The sockets must be its first four children, in this order.
void MakeSeaworthy(Object hull, const std::string& drawing) {
  // Each name serves twice, as the child's name and as the point to look up in the drawing, so
  // both must change together.
  for (const char* socket : {"mast", "propeller", "fan", "upgrades"}) hull.AddChild(socket, ArtPoint(drawing, socket));
  hull.SetTag(ConstantsBoat::miniBoatTag);
  hull.Get<Rigidbody>()->inertia = 4;
  hull.Add<Floater>()->hull = {
      .size = {4.6f, 1.6f}, .offset = {0, -0.08f}, .displacement = 11, .drag = 1, .heaveDrag = 4, .righting = 12};
  AddBubbleTrail(hull, kWakePoint);
}

void AddKnot(Object balloons, const std::string& drawing) {
  const Object knot = balloons.AddChild("Knot", ArtPoint(drawing, "knot"));
  // Raised by half its radius, the circle reaches 1.35 above the knot but only 0.45 below it.
  AddCircleTrigger(knot, kKnotRadius, {0, kKnotRadius / 2});
  knot.Add<UpgradeAdd>();
}

Handle<ParticleSystem> AddSparks(Object part, Vec2 center) {
  const auto sparks = AddBurst(part, "kit/star", 10, center, YardOrder::kEffects);
  sparks->startSpeed = {3, 6};
  sparks->startSize = {0.35f, 0.65f};
  sparks->startLifetime = {0.5f, 0.8f};
  sparks->spin = {-180, 180};
  sparks->drag = 2.5f;
  return sparks;
}

void AddLook(Handle<DragShipSide> part, const PartDesign& design, const std::string& drawing) {
  const Object object = part->object;
  const auto animator = MakeRig(object, drawing, design.order).Add<Animator>(PartStates());
  animator->randomPhase = true;
  part->onGrabbed.Add(animator, &Animator::SetTrigger, "Squash");
  part->onFitted.Add(animator, &Animator::SetTrigger, "Squash");
  part->onFitted.Add(AddSparks(object, Sprite::Find(drawing).Bounds().Center()), &ParticleSystem::Play);
  // A fitted part plays both the common hammer and the sound of its own design.
  for (const char* clip : {"construction/hammer", design.sound}) {
    SoundOn(part->onFitted, object, clip);
  }
  SoundOn(part->onDropped, object, "toy/slide_down");
}

Handle<DragShipSide> AddBoatPart(Object conveyor, const Department& department, const PartDesign& design, float x) {
  const std::string drawing = std::string("construction/") + design.picture;
  const Rect bounds = Sprite::Find(drawing).Bounds();
  // Stands the drawing on the belt whatever its origin. If its bounds run from (-1, -0.5) to (3,
  // 2.5) and the scale is 0.86, the foot is (0.86, -0.43); the object then goes to (x - 0.86,
  // 0.43), which brings the middle of its lower edge to (x, 0).
  const Vec2 foot = Vec2(bounds.Center().x, bounds.min.y) * department.scale;
  const Object object = conveyor.AddChild(design.picture, Vec2(x, 0) - foot);
  object.SetLocalScale(Vec2(department.scale));
  object.Add<SortingGroup>()->sortingOrder = design.order;
  SetNightTint(object, NightTint::Actor);
  // Kinematic, so gravity and other forces don't move the part on the conveyor.
  object.Add<Rigidbody>()->SetKinematic(true);
  // The minimum holds for width and height separately: a drawing of 1 by 3 gets an area of 2.2 by
  // 3. Bounds are in the part's own space, so the department's scale applies to the area as well.
  AddTouchArea(object, glm::max(bounds.Size(), kLeastTouchArea), bounds.Center());
  object.SetLayer(Layers::kBoatyard);
  // Must follow the Rigidbody, which MakeSeaworthy fetches, and precede AddLook, which adds the
  // drawing and sparks: the sockets have to stay the first children.
  if (department.type == PartType::Body) MakeSeaworthy(object, drawing);
  if (design.name == Balloon) AddKnot(object, drawing);

  const auto part = object.Add<DragShipSide>();
  part->partType = department.type;
  part->partName = design.name;
  part->_dropDownYDistance = kBelowTheView;
  AddLook(part, design, drawing);
  return part;
}

}  // namespace

std::vector<Handle<DragShipSide>> AddBoatParts(Object conveyor) {
  std::vector<Handle<DragShipSide>> parts;
  // The loop keeps the returned table alive until it ends, so the references to departments and
  // designs stay valid throughout.
  for (const Department& department : Departments()) {
    // For the masts, at 25.5, the three parts land at 20.6, 25.5 and 30.4.
    float x = department.x - kSpacing;
    for (const PartDesign& design : department.parts) {
      parts.push_back(AddBoatPart(conveyor, department, design, x));
      x += kSpacing;
    }
  }
  return parts;
}

}  // namespace boats
