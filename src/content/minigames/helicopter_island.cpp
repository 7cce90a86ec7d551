/*
 * Assembles the airfield and the helicopter that is dragged about above it. The helicopter stands
 * on a one-way deck, and its body, colliders and rotor sound work only while the island is open.
 * HelicopterDrag sits between the parts: its grab and release events reach the pilot, and its
 * animator calls back to zoom the camera during the take-off. Walls and a roof keep the flight
 * within bounds. The pilot is built as a child of the helicopter's rig, so he moves with it.
 */
#include "content/minigames/helicopter_island.h"

#include "common/layers.h"
#include "content/heroes/hero_states.h"
#include "content/islands/kit.h"
#include "content/islands/make_island.h"
#include "content/minigames/game_heroes.h"
#include "content/parts/clips.h"
#include "content/ride/world_layout.h"
#include "content/sound/sounds.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/rig.h"
#include "engine/water/buoyancy.h"
#include "minigames/helicopter/helicopter_boundary.h"
#include "minigames/helicopter/helicopter_drag.h"
#include "minigames/helicopter/helicopter_hero.h"
#include "ride/islands/island.h"
#include "ride/scenery/idle_motion.h"

namespace boats {
namespace {

constexpr IslandShape kShape{.height = 6.3f, .camera = {-0.6f, 2.9f}, .zoom = 5.3f};
constexpr std::string_view kDrawing = "helicopter/helicopter";
constexpr std::string_view kPad = "helicopter/pad";
constexpr Vec2 kPadFoot{1.6f, kGround - 0.1f};
constexpr Vec2 kPadSize{4.6f, 0.4f};
// Placing, collision and floating all rest on this value, so the drawing's floats, the deck and
// the water line agree.
constexpr float kFloatsDepth = 1.76f;  // Below the helicopter's origin.
// Its underside is at the floats, so the collider stands on the deck just where the drawing does.
constexpr Rect kBodyBox{{-2.6f, -kFloatsDepth}, {2, 2.2f}};
// Larger than the body on all sides, 6.9 by 5 against 4.6 by 3.96, which makes it easier to take
// hold of.
constexpr Rect kTouchBox{{-4, -2.2f}, {2.9f, 2.8f}};
constexpr float kPilotScale = 0.8f;
constexpr float kRoofY = 23;  // The top of the highest view.
constexpr float kWallThickness = 4;

const Pieces kHighUp = {
    {"helicopter/castle", 7.4f, 15.4f, 0.95f}, {"helicopter/airship", -7.2f, 14, 0.9f},
    {"helicopter/kite", 1.2f, 12.6f, 0.85f},   {"helicopter/air-balloon", 8.6f, 8.2f, 0.85f},
    {"sky/cloud-a", -3.4f, 9.6f, 0.7f},        {"kit/sheep", -3.4f, 9.85f},
};

Clip Flying() {
  constexpr float kLength = 1.2f;
  // The rotor's width runs from 1 through 0 to -1 and back, which looks like blades turning seen
  // from the side. The tail rotor makes 1080 / 360 = 3 full turns in 1.2 s, so the loop ends at
  // the angle where it began. The track without a part name bobs the whole rig.
  return Loop(kLength, {{"rotor", Property::ScaleX, Sine(1, kLength, 0, 6)},
                        {"tail-rotor", Property::Angle, Turning(-1080, kLength)},
                        Shown("blur"),
                        {"blur", Property::ScaleX, Sine(0.03f, kLength, 1, 6)},
                        Shown("tail-blur"),
                        {"", Property::Y, Sine(0.05f, kLength)}});
}

// The take-off begins close up, on the pilot, and then the view widens.
StateMachine HelicopterStates() {
  Clip takeOff = Flying();
  takeOff.loop = false;
  // The names must match the handlers that MakeHelicopterIsland sets. Both times lie within the
  // clip's 1.2 s, and as the clip does not loop, each event comes once per take-off.
  takeOff.events = {{0.02f, "ZoomIn"}, {0.8f, "ZoomOut"}};
  StateMachine machine;
  machine.State("Parked", Loop(6, {{"tail-rotor", Property::Angle, Turning(-360, 6)},
                                   {"rotor", Property::Angle, Sine(2, 6, 0, 2)}}));
  machine.State("TakeOff", takeOff);
  machine.State("Flying", Flying());
  // Whatever the helicopter is doing, it goes back to Parked when Run is off, so the next flight
  // starts with the take-off and its zoom again.
  machine.GoFromAny("Parked").IfNot("Run");
  machine.Go("Parked", "TakeOff").If("Run");
  // Both clips have the same tracks and whole cycles, so the end of one fits the start of the
  // other without a blend.
  machine.Go("TakeOff", "Flying").Blend(0);
  // Blinking gets a layer of its own and goes on through all the flight states.
  machine.NextLayer();
  machine.State("Blinking", Loop(3.4f, {Blink(1, 0.08f)}));
  return machine;
}

// He looks about while it drifts, and cheers while a finger steers.
std::shared_ptr<const StateMachine> PilotStates() {
  using enum HeroEyes;
  using enum HeroMouth;
  const HeroPose left{.lean = 3, .nod = 5, .look = 1, .frontArm = -30, .backArm = 70};
  const HeroPose right{.lean = -4, .nod = -3, .look = 1, .frontArm = -40, .backArm = 95};
  // Two poses of 0.6 s fill the 1.2 s of the loop.
  HeroAct steering{.name = "Steering", .length = 1.2f, .loop = true, .poses = Sway(0, 0.6f, 2, left, right)};
  steering.faces = {{0, Open, Laugh}, {0.8f, Happy, Laugh}};
  StateMachine machine;
  // The first of FigureActs has to be the one named Idle, as the transitions below go by that
  // name.
  AddActs(machine, {FigureActs().front(), steering});
  machine.Go("Idle", "Steering").If("Crane");
  machine.Go("Steering", "Idle").IfNot("Crane").AtEnd(0.6f);
  AddSignsOfLife(machine);
  return std::make_shared<const StateMachine>(machine);
}

// At the cabin's order he is drawn just after it, and so behind the body.
Handle<HelicopterHero> AddPilot(Object rig) {
  const auto pilot = rig.AddChild("Pilot", ArtPoint(kDrawing, "pilot")).Add<HelicopterHero>();
  pilot->object.SetLocalScale(Vec2(kPilotScale));
  // The seat is its own place for the hero, so the figure takes on the scale set above.
  pilot->_heroPos = pilot->object;
  pilot->_heroDatum = GameHeroes({.order = 0, .states = PilotStates()});
  return pilot;
}

void AddBody(Object island, Object helicopter) {
  helicopter.SetLayer(Layers::kHelicopter);
  const auto body = helicopter.Add<Rigidbody>();
  // Little mass, a twentieth of the gravity and strong drag make it sink slowly when let go.
  body->mass = 0.15f;
  body->gravityScale = 0.05f;
  body->linearDrag = 0.8f;
  body->freezeRotation = true;
  const auto shell = AddBox(helicopter, kBodyBox.Size(), kBodyBox.Center());
  shell->collidesWith = MaskOf(Layers::kDefault);
  // The hull is 1.2 high and centred at 0.6 - 1.76 = -1.16, so it reaches from -1.76, the bottom
  // of the floats, up to -0.56.
  helicopter.Add<Floater>()->hull = {.size = {3, 1.2f}, .offset = {0, 0.6f - kFloatsDepth}, .displacement = 0.04f};
  helicopter.Add<TargetJoint>();
  // Parked, it is out of the simulation, or it would count as landing.
  EnableWhileOpen(island, body);
  EnableWhileOpen(island, shell);
  EnableWhileOpen(island, AddBoxTrigger(helicopter, kTouchBox.Size(), kTouchBox.Center()));
  EnableWhileOpen(island, AddLoop(helicopter, "helicopter/rotor"));
}

Object AddTrail(Object helicopter) {
  const auto puffs = AddParticles(helicopter, "particles/smoke", {-1.5f, -0.3f}, -1);
  // Puffs come by distance travelled, so a helicopter that hovers on the spot leaves none.
  puffs->rateOverDistance = 1.2f;
  puffs->startSpeed = {0.1f, 0.5f};
  puffs->startSize = {0.5f, 0.9f};
  puffs->startLifetime = {0.6f, 1};
  return puffs->object;
}

// The boat and the toys pass through it.
Handle<Collider> AddBarrier(Object parent, std::string name, Vec2 size, Vec2 offset) {
  const auto box = AddBox(parent.AddChild(std::move(name)), size, offset);
  box->collidesWith = MaskOf(Layers::kHelicopter);
  return box;
}

// The roof keeps a flung helicopter, which sinks like a feather, from leaving the view for minutes.
Handle<HelicopterBoundary> AddBoundary(Object island) {
  constexpr float kSpan = 100;
  const auto boundary = island.AddChild("Boundary").Add<HelicopterBoundary>();
  const auto addWall = [&](std::string name, float side) {
    // The offset puts the wall's inner face at its object's origin: the left wall covers x from -4
    // to 0 and the right one from 0 to 4. Moving the object therefore moves the face itself.
    const auto wall = AddBarrier(boundary->object, name, {kWallThickness, kSpan}, {side * kWallThickness / 2, 0});
    wall->friction = 0;
    wall->bounciness = 0.4f;
    // The faces start at -25 and 25, which leaves 50 units between them.
    SetLocalPositionX(wall->object, side * kSpan / 4);
    return wall->object;
  };
  boundary->_leftSideCollider = addWall("LeftWall", -1);
  boundary->_rightSideCollider = addWall("RightWall", 1);
  // The box is centred at 23 + 2 = 25, so its underside is at kRoofY.
  AddBarrier(boundary->object, "Roof", {kSpan, kWallThickness}, {0, kRoofY + kWallThickness / 2});
  ShowWhileOpen(island, boundary->object);
  return boundary;
}

// Gives the middle of its deck.
Vec2 AddPad(Object island) {
  const Object pad = MakeRig(island, kPad, IslandOrder::kThings);
  pad.SetLocalPosition(kPadFoot);
  // The two sets of lamps are in opposite phase: when one is at an alpha of 1, the other is at
  // 0.5.
  AddLoopingClip(pad, Loop(1.6f, {{"lamps-a", Property::Alpha, Sine(0.25f, 1.6f, 0.75f)},
                                  {"lamps-b", Property::Alpha, Sine(-0.25f, 1.6f, 0.75f)}}));
  const Vec2 top = kPadFoot + ArtPoint(kPad, "top");
  // Lowered by half its height, so the surface lies at the object's origin. That origin can then
  // be set to the drawing's top point, and the same point is returned.
  const auto deck = AddBarrier(island, ConstantsBoat::helicopterExit, kPadSize, {0, -kPadSize.y / 2});
  deck->object.SetLocalPosition(top);
  // Lets the helicopter come up through the deck from below and still land on it from above.
  deck->oneWay = true;
  deck->friction = 1;

  const Object arrow = AddSprite(island, "helicopter/arrow", top + Vec2(0, 0.5f), IslandOrder::kFront);
  arrow.Add<IdleMotion>(Idle{.bob = 0.2f, .period = 1});
  SetNightTint(arrow, NightTint::None);
  ShowWhileOpen(island, arrow);
  return top;
}

void AddScenery(Object island) {
  Furnish(island, {{"kit/jungle", 2.6f},
                   {"helicopter/tower", -3.45f, kGround, 0.85f},
                   {"kit/flowers", -1.8f, kGround - 0.2f, 0.7f}});
  const Object sock = MakeRig(island, "helicopter/windsock", IslandOrder::kThings);
  sock.SetLocalPosition(Vec2(4.7f, kGround - 0.1f));
  sock.Part("sock").Add<IdleMotion>(Idle{.sway = 8, .breath = 0.08f, .period = 1.1f});

  const Object sky = island.AddChild("HighUp");
  AddSprite(sky, "helicopter/rainbow", {-6.4f, 17.8f}, IslandOrder::kBehind).Add<IdleMotion>(Idle{.bob = 0.15f});
  AddPieces(sky, kHighUp, IslandOrder::kBehind);
  ShowWhileOpen(island, sky);
}

Object MakeHelicopterIsland() {
  const Object root = MakeIsland("IslandHelicopter", "kit/base-grass", kShape);
  AddScenery(root);
  // AddPad gives the deck's surface. Raising the origin by kFloatsDepth rests the floats on it.
  const Object helicopter = root.AddChild("Helicopter", AddPad(root) + Vec2(0, kFloatsDepth));
  BringForwardWhileOpen(root, helicopter, Order::kAroundBoat);
  SetNightTint(helicopter, NightTint::Actor);
  AddBody(root, helicopter);
  ShowWhileOpen(root, AddTrail(helicopter));
  const Object rig = MakeRig(helicopter, kDrawing);
  const auto pilot = AddPilot(rig);

  const auto drag = helicopter.Add<HelicopterDrag>();
  drag->_helicopterBoundary = AddBoundary(root);
  drag->_animator = rig.Add<Animator>(HelicopterStates());
  drag->_animator->On("ZoomIn", drag, &HelicopterDrag::CameraZoomIn);
  drag->_animator->On("ZoomOut", drag, &HelicopterDrag::CameraZoomOut);
  SoundOn(drag->onGrabbed, helicopter, "ui/whoosh");
  // Reads heroAnimator when the grab happens and not here, since the hero's figure is only made
  // later by its builder.
  drag->onGrabbed.Add(pilot, [pilot] { pilot->heroAnimator->Raise("TakeWing"); });
  drag->onGrabbed.Add(pilot, &HelicopterHero::OnHeliMovement, true);
  drag->onReleased.Add(pilot, &HelicopterHero::OnHeliMovement, false);

  const auto island = root.Get<Island>();
  island->onOpenComplete.Add(pilot, &HelicopterHero::OnEnter);
  island->onOpenComplete.Add(drag, &HelicopterDrag::EnterHelicopter);
  island->onOpenComplete.Add(drag, &HelicopterDrag::LinkCamera);
  island->onClose.Add(drag, &HelicopterDrag::OnExit);
  // Repeated here for an island that closes while the helicopter is still held. It stands before
  // OnExit, so the pilot stops steering before he leaves.
  island->onClose.Add(pilot, &HelicopterHero::OnHeliMovement, false);
  island->onClose.Add(pilot, &HelicopterHero::OnExit);
  SoundOn(island->onClose, root, "jingle/success");
  return root;
}

}  // namespace

Template HelicopterIsland() { return {"IslandHelicopter", MakeHelicopterIsland}; }

}  // namespace boats
