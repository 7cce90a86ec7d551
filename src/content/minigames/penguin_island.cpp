/*
 * Assembles the island where penguins are dragged between spots on the ice. Each row of kPlaces
 * becomes a spot, and a row with an outfit also gets a penguin whose home is there. Opening
 * vacates the spots, drops each default penguin into its own and makes the penguins draggable.
 * Closing vacates them again and resets the penguins. PenguinDrag reports what the finger does,
 * and PenguinDrop reports when a spot is taken or landed on.
 */
#include "content/minigames/penguin_island.h"

#include "common/layers.h"
#include "content/islands/kit.h"
#include "content/islands/make_island.h"
#include "content/parts/clips.h"
#include "content/sound/sounds.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/rig.h"
#include "engine/water/buoyancy.h"
#include "minigames/penguins/penguin_drag.h"
#include "minigames/penguins/penguin_drop.h"
#include "ride/islands/island.h"
#include "ride/scenery/idle_motion.h"

namespace boats {
namespace {

struct Place {
  Vec2 foot;
  // Doubles as the name of a part in the penguin's rig, so it must match one there.
  std::string_view outfit = {};  // Of the penguin that starts here, if one does.
};

constexpr IslandShape kShape{.camera = {-1, 2.2f}, .zoom = 6.3f};
constexpr Vec2 kIceberg{-0.4f, kGround + 0.1f};
constexpr Vec2 kFloe{6.15f, 0};
// Four penguins for six spots, so two are free at the start. The last spot takes its x from the
// floe and moves along with it.
constexpr Place kPlaces[] = {
    {{-1.65f, 2.88f}, "earmuffs"}, {{0.8f, 4.38f}, "hat"},       {{3.15f, 2.58f}}, {{-3.7f, 0.7f}},
    {{0.8f, 0.68f}, "scarf"},      {{kFloe.x, 0.42f}, "bow-tie"}};
constexpr float kHalfHeight = 0.96f;  // From a penguin's feet to its origin.
constexpr Vec2 kCatchArea{0.8f, 1};
constexpr float kBeforeTheScenery = -2;  // So that a finger finds the penguin first.
constexpr Vec2 kLeap{0, 7};

Clip Standing() {
  constexpr float kLength = 6;
  // The right flipper rests until 3 s, beats three times and is back at 0 by 4 s. It then rests to
  // the end, so the 6 s loop joins up.
  const Curve flap{{3, 0}, {3.15f, 50}, {3.3f, 5}, {3.45f, 50}, {3.6f, 5}, {3.75f, 50}, {4, 0}};
  return Loop(kLength, {{"body", Property::Angle, Sine(3.5f, kLength, 0, 3)},
                        {"body", Property::ScaleY, Sine(0.02f, kLength, 1, 4)},
                        Blink(1, 0.08f),
                        {"flipper-left", Property::Angle, Sine(5, kLength, -5, 3)},
                        {"flipper-right", Property::Angle, flap}});
}

// With its beak open, rolling from side to side and beating its flippers `beats` times to a roll.
Clip Flapping(float length, float roll, int beats) {
  // The flippers mirror each other: the left swings between -93 and -17 degrees, the right between
  // 17 and 93.
  return Loop(length, {{"penguin", Property::Angle, Sine(roll, length)},
                       Shown("jaw"),
                       {"flipper-left", Property::Angle, Sine(-38, length, -55, beats)},
                       {"flipper-right", Property::Angle, Sine(38, length, 55, beats)},
                       {"foot-left", Property::Angle, Sine(24, length, 0, beats)},
                       {"foot-right", Property::Angle, Sine(24, length, 0, beats)}});
}

Clip Cheering() {
  Clip clip = WithEyesShut(Flapping(0.9f, 7, 4));
  // Flapping gives a loop. This one has to end, so that the penguin goes on to Standing.
  clip.loop = false;

  return clip;
}

StateMachine PenguinStates() {
  StateMachine machine;
  machine.State("Standing", Standing());
  machine.State("Carried", Flapping(0.7f, 4, 3));
  machine.State("Swimming", Flapping(1.8f, 12, 3));
  machine.State("Cheering", Cheering());
  // Holds from any state, so a penguin can be picked up while it swims or cheers.
  machine.GoFromAny("Carried").If("IsDragging");
  // Letting go leads through Cheering even when the penguin lands in the water. From there
  // IsSwimming takes it on to Swimming.
  machine.Go("Carried", "Cheering").IfNot("IsDragging");
  for (const char* state : {"Standing", "Cheering"}) machine.Go(state, "Swimming").If("IsSwimming");
  machine.Go("Cheering", "Standing");
  machine.Go("Swimming", "Standing").IfNot("IsSwimming");
  return machine;
}

Handle<Collider> AddBody(Object penguin) {
  penguin.SetLayer(Layers::kPenguin);
  const auto body = penguin.Add<Rigidbody>();
  // Held in place at first: gravity, water and impulses do not move a kinematic body.
  body->SetKinematic(true);
  body->linearDrag = 0.2f;
  body->angularDrag = 2;
  // The radius is the distance from origin to feet, so the circle's lowest point is at the feet.
  const auto shape = AddCircleTrigger(penguin, kHalfHeight);
  shape->collidesWith = MaskOf(Layers::kDefault, Layers::kPenguin);
  shape->bounciness = 0.4f;
  shape->friction = 0;
  penguin.Add<Floater>()->hull = {
      .size = {1.4f, 1.8f}, .displacement = 2.9f, .drag = 0.8f, .heaveDrag = 2.5f, .righting = 30};
  return shape;
}

// Its parent is the home that it swims back to.
Handle<PenguinDrag> AddPenguin(Object island, const Place& place) {
  // Raised by kHalfHeight, because a penguin's origin is at its middle. At the local origin of its
  // home it stands with its feet on place.foot.
  const Object home = island.AddChild("Home", place.foot + Vec2(0, kHalfHeight));
  const Object penguin = home.AddChild(fmt::format("Penguin-{}", place.outfit));
  penguin.Add<SortingGroup>()->sortingOrder = IslandOrder::kFront;
  SetNightTint(penguin, NightTint::Actor);
  const Object rig = MakeRig(penguin, "penguins/penguin");
  rig.Part(place.outfit).SetActive(true);
  rig.Part("body").Add<PenguinReturn>();
  // The penguins have equal clips, and a random phase keeps them from rocking in step.
  penguin.Add<Animator>(PenguinStates())->randomPhase = true;
  // Comes before the click handler below, which fetches the Rigidbody added here.
  const auto shape = AddBody(penguin);

  const auto drag = penguin.Add<PenguinDrag>();
  drag->_onDrag.Add(AddSounds(penguin, {"penguins/squawk", "penguins/trill"}), &Sound::PlayRandomSound);
  SoundOn(drag->_onEndDrag, penguin, "ui/swish");
  drag->_onClick.Add(penguin.Get<Rigidbody>(), &Rigidbody::AddImpulse, kLeap);
  SoundOn(drag->_onClick, penguin, "toy/boing_high");

  const auto events = island.Get<Island>();
  events->onOpenComplete.Add(drag, &PenguinDrag::SetActive, true);
  // The penguin is reset before its dragging is switched off. Its drawing order goes back too, in
  // case the island closes in the middle of a drag.
  events->onClose.Add(drag, &PenguinDrag::ResetPenguin);
  events->onClose.Add(drag, &PenguinDrag::SetActive, false);
  events->onClose.Add(drag, [drag] { drag->SetOrder(IslandOrder::kFront); });
  // Without its collider a penguin cannot be touched while the island is closed.
  EnableWhileOpen(island, shape);
  return drag;
}

Handle<ParticleSystem> AddFlurry(Object spot) {
  // The spot's origin is at the height of a penguin's middle, so the offset brings the burst down
  // to its feet.
  const auto flakes = AddBurst(spot, "kit/snowflake", 9, {0, -kHalfHeight}, IslandOrder::kFront);
  flakes->sprites.push_back(Sprite::Find("kit/heart"));
  flakes->spread = 160;
  flakes->startSpeed = {3, 5.5f};
  flakes->startSize = {0.35f, 0.6f};
  flakes->spin = {-120, 120};
  flakes->gravity = 0.3f;
  flakes->drag = 1.5f;
  return flakes;
}

// A free spot shows a penguin's outline, with a fish to tempt one.
void AddSpot(Object island, const Place& place) {
  AddSprite(island, "penguins/spot#cushion", place.foot, IslandOrder::kThings);
  const Object outline = AddSprite(island, "penguins/spot#outline", place.foot, IslandOrder::kThings);
  outline.Add<IdleMotion>(Idle{.sway = 2, .breath = 0.04f, .period = 1.6f});
  // Hidden until the spot reports that it is free, so a closed island shows only the cushion.
  outline.SetActive(false);

  const Object object = island.AddChild("IceSpot", place.foot + Vec2(0, kHalfHeight));
  SetLocalPositionZ(object, kBeforeTheScenery);
  // Covers 0.25 below to 0.75 above the spot's origin. It is smaller than a penguin, so one must
  // be brought fairly close.
  AddBoxTrigger(object, kCatchArea, {0, kCatchArea.y / 4});
  const auto spot = object.Add<PenguinDrop>();
  spot->onTaken.Add(outline, [outline](bool taken) { outline.SetActive(!taken); });
  spot->onLanded.Add(AddFlurry(object), &ParticleSystem::Play);
  SoundOn(spot->onLanded, object, "jingle/collect");

  const auto events = island.Get<Island>();
  // Emptied first, so the default penguin drops into a free spot whatever was left there before.
  events->onOpenComplete.Add(spot, &PenguinDrop::Vacate);
  events->onOpenComplete.Add(spot, &PenguinDrop::DropInDefaultPenguin);
  events->onClose.Add(spot, &PenguinDrop::Vacate);
  // Comes after Vacate, as an onTaken(false) raised there would show the outline again.
  events->onClose.Add(outline, &Object::SetActive, false);
  // A free spot gets no default penguin, and its handle stays as PenguinDrop set it.
  if (!place.outfit.empty()) spot->_defaultPenguinDrag = AddPenguin(island, place);
}

Object MakePenguinIsland() {
  const Object root = MakeIsland("IslandPenguins", "kit/base-snow", kShape);
  AddSprite(root, "penguins/iceberg", kIceberg, IslandOrder::kThings);
  AddSprite(root, "penguins/floe", kFloe, IslandOrder::kLand);
  Furnish(root, {{"kit/snowman", 4.2f, kGround - 0.15f, -0.8f}});
  for (const Place& place : kPlaces) AddSpot(root, place);
  return root;
}

}  // namespace

Template PenguinIsland() { return {"IslandPenguins", MakePenguinIsland}; }

}  // namespace boats
