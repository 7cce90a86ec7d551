/*
 * Builds an island on which a llama hangs from a tree on a springy rope and is whacked by taps.
 * Taps go from a touch area through an IslandProp to PinataController::PinataClick, and the
 * controller holds the animator, showers, sounds and toy shooter that it plays with. The island's
 * opening releases the mount and tells the controller; its closing holds the mount again, tells
 * the controller and shelves the toys.
 */
#include "content/minigames/pinata_island.h"

#include "common/layers.h"
#include "content/islands/kit.h"
#include "content/islands/make_island.h"
#include "content/parts/clips.h"
#include "content/parts/pictures.h"
#include "content/parts/templates.h"
#include "content/sound/place_sounds.h"
#include "content/sound/sounds.h"
#include "content/toys/toys.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/rig.h"
#include "engine/water/buoyancy.h"
#include "minigames/pinata/pinata_controller.h"
#include "minigames/pinata/pinata_mount.h"
#include "minigames/pinata/pinata_toy_shoot.h"
#include "ride/cargo/object_drag.h"
#include "ride/islands/island.h"
#include "ride/scenery/island_prop.h"

namespace boats {
namespace {

const IslandShape kShape{.height = 7, .camera = {-1.9f, 3.3f}, .zoom = 6};
constexpr Vec2 kTreeFoot{3, 0.85f};
constexpr float kRopeLength = 1.55f;
// Toys go to kFront, two above this, while the rope and the showers go one below it, behind the
// llama.
constexpr int kPinataOrder = IslandOrder::kFront - 2;
constexpr int kBatOrder = 2;

// A toy of the sea is so light that the pinata would shoot it out of sight.
constexpr float kToyMass = 0.3f;

// clang-format off
const Pieces kScenery = {
    {"kit/tent", -3.2f, 0.85f, 0.85f}, {"kit/balloons", 4.3f, 0.8f, -0.9f},
    {"kit/bush", 3.9f, 0.6f, -0.8f}, {"pinata/presents", 2.3f, 0.6f, 0.95f},
    {"kit/flowers", -1.9f, 0.7f, 0.7f}, {"kit/parrot", -3.2f, 6.85f, 0.75f}};
// clang-format on

std::vector<Template> PinataToys() {
  const auto toys = ToyTemplates({"teddy", "lollipop", "duck", "cupcake", "rocket", "doughnut", "beach-ball", "drum",
                                  "ice-cream", "wizard-hat", "cookie", "strawberry"});
  return Altered(toys, [](Object toy) {
    // exchange hands back the old mass as it stores the new one, so mass and displacement shrink
    // by the same ratio and the toy floats as deep as before. A toy of mass 1.2 keeps 0.3 / 1.2 =
    // 0.25 of its displacement. Each toy needs a Floater, a Rigidbody and a mass above zero.
    toy.Get<Floater>()->hull.displacement *= kToyMass / std::exchange(toy.Get<Rigidbody>()->mass, kToyMass);
  });
}

// The front and back legs have opposite signs, so they swing against each other. Each sine is
// given the loop's own length, so that the end meets the start.
Clip Hanging() {
  constexpr float kLength = 4;
  return Loop(kLength, {{"llama", Property::Angle, Sine(2.5f, kLength)},
                        {"head", Property::Angle, Sine(4, kLength, 0, 1, 0.2f)},
                        {"ears", Property::ScaleY, Sine(0.06f, kLength, 1, 3)},
                        {"tail", Property::Angle, Sine(12, kLength, 0, 3)},
                        {"legs", Property::Angle, Sine(2, kLength, 0, 2)},
                        {"legs-back", Property::Angle, Sine(-2, kLength, 0, 2)},
                        Blink(2.5f)});
}

// The stick whacks, and the llama is tickled.
Clip Tickled(float length, float squash) {
  // The laugh stops 0.08 s early, so that the face is back to normal before Hang takes over: at
  // 0.52 s in a clip of 0.6 s.
  const float laughEnd = length - 0.08f;
  // A squash of 0.16 makes the body 1.16 wide and 0.84 high at 0.07 s, then 0.92 by 1.08 at 0.2 s,
  // and 1 by 1 at 0.35 s. These times are fixed, so length must not be below 0.35. The bat has
  // faded to nothing at 0.34 s, just as it is switched off.
  const Clip clip{
      .length = length,
      .tracks = {{"body", Property::ScaleX, {{0, 1}, {0.07f, 1 + squash}, {0.2f, 1 - squash / 2}, {0.35f, 1}}},
                 {"body", Property::ScaleY, {{0, 1}, {0.07f, 1 - squash}, {0.2f, 1 + squash / 2}, {0.35f, 1}}},
                 {"head", Property::Angle, Sine(9, length, 0, 2)},
                 {"tail", Property::Angle, Sine(30, length, 0, 3)},
                 {"legs", Property::Angle, Sine(9, length, 0, 3)},
                 {"legs-back", Property::Angle, Sine(-9, length, 0, 3)},

                 {"bat", Property::Active, OnBetween(0, 0.34f)},
                 {"bat", Property::Angle, {{0, 30}, {0.05f, -48}, {0.34f, -5}}},
                 {"bat", Property::Alpha, {{0.2f, 1}, {0.34f, 0}}}}};
  return WithEyesShut(WithMouthOpen(clip, 0, laughEnd), 0, laughEnd);
}

// No transition leads into OnHit or SuperHit, so they have to be started by name; both fall back
// to Hang.
StateMachine PinataStates() {
  Clip somersault = Tickled(1.1f, 0.3f);
  // The last key lies at the length given above, 1.1 s. Change the two together, or the body is
  // not back at 0 when the clip ends.
  somersault.tracks.push_back({"body", Property::Angle, {{0, 0}, {0.25f, 25}, {0.5f, -22}, {0.8f, 12}, {1.1f, 0}}});
  StateMachine machine;
  machine.State("Hang", Hanging());
  machine.State("OnHit", Tickled(0.6f, 0.16f));
  machine.State("SuperHit", somersault);
  machine.Go("OnHit", "Hang");
  machine.Go("SuperHit", "Hang");
  return machine;
}

Handle<ParticleSystem> AddShower(Object pinata, std::string_view picture, int count, float size, float speed) {
  const auto shower = AddBurst(pinata, picture, count, {}, kPinataOrder - 1);
  shower->shape = EmitterShape::Circle;
  shower->shapeSize = {1.6f, 1};
  // size and speed are the upper ends of their ranges: the paper squares, with 0.3 and 8, start
  // between 0.195 and 0.3 in size and between 3.6 and 8 in speed.
  shower->startSize = {0.65f * size, size};
  shower->startSpeed = {0.45f * speed, speed};
  shower->startLifetime = {0.9f, 1.5f};
  shower->startRotation = {0, 360};
  shower->spin = {-300, 300};
  shower->gravity = 0.55f;
  shower->drag = 2;
  return shower;
}

void AddEffects(Handle<PinataController> pinata) {
  const Object object = pinata->object;
  pinata->_squareParticle = AddShower(object, "pinata/square", 16, 0.3f, 8);
  for (const uint32_t paper : {0xF5533F, 0xFFCE33, 0xFF8FAB, 0x9569E0, 0xFF9433, 0xFFF6E3})
    pinata->_squareParticle->palette.push_back(Color::Hex(paper));
  pinata->_hitParticle = AddShower(object, "kit/star", 4, 0.6f, 9);
  pinata->_superHitParticle = AddShower(object, "pinata/sweet", 22, 0.8f, 14);
  for (const char* treat : {"kit/heart", "kit/star"}) pinata->_superHitParticle->sprites.push_back(Sprite::Find(treat));
  pinata->_sound = AddSounds(object, {"pinata/whack", "pinata/whack_high", "pinata/whack_low"});
  pinata->_sound->clip = AudioClip::Find("pinata/burst");
}

// The llama, on a springy rope from that place.
Handle<PinataMount> Hang(Object island, Vec2 bough) {
  const Vec2 loop = ArtPoint("pinata/llama", "loop");
  // The loop in the picture, not the object's origin, hangs one rope length below the bough. With
  // a bough at (3, 6) the loop comes to (3, 4.45), wherever it is drawn in the picture.
  const Object object = island.AddChild("Pinata", bough - Vec2(0, kRopeLength) - loop);
  const auto body = object.Add<Rigidbody>();
  body->freezeRotation = true;
  body->linearDrag = 0.6f;

  // It pulls towards the place of rest, so that no run of hits can send the pinata over the bough.
  const auto spring = object.Add<TargetJoint>();
  spring->anchor = loop;
  spring->frequency = 1.15f;
  spring->dampingRatio = 0.05f;

  const auto mount = object.Add<PinataMount>();
  mount->_spring = spring;
  // The figure's pivot is at the loop and its rig is moved back by as much, so the picture stays
  // in place but turns about the knot.
  mount->_figure = object.AddChild("Figure", loop);
  SetNightTint(mount->_figure, NightTint::Actor);
  MakeRig(mount->_figure, "pinata/llama", kPinataOrder).SetLocalPosition(-loop);
  // A child of the island, not of the pinata, so that it stays at the bough while the llama
  // bounces.
  mount->_rope = AddLine(island.AddChild("PinataRope", bough), 0.1f, kRopeColor, kPinataOrder - 1);
  return mount;
}

void AddPinata(Object root, Vec2 bough) {
  const auto mount = Hang(root, bough);
  const Object object = mount->object;
  SetNightTint(object, NightTint::Actor);
  // Off until a hit's clip switches it on through its Active track.
  AddSprite(object, "pinata/bat", {-2.5f, -1.6f}, kBatOrder).SetActive(false);

  const auto pinata = object.Add<PinataController>();
  pinata->_touchForce = 170;
  pinata->_timeBetweenClicks = 0.15f;
  pinata->_animator = object.Add<Animator>(PinataStates());
  AddEffects(pinata);

  const auto shooter = pinata->_pinataToy = object.AddChild("Opening", {0, -0.3f}).Add<PinataToyShoot>();
  shooter->_prefabs = PinataToys();
  shooter->_onShelfOrder = IslandOrder::kFront;
  SoundOn(shooter->_onAdd, shooter->object, "jingle/success");

  // Nearer than a toy that jumps out, which would otherwise take the next tap.
  const Object target = object.AddChild("PinataTarget");
  SetLocalPositionZ(target, 2 * ObjectDrag::kBeforeIsland);
  EnableWhileOpen(root, AddTouchArea(target, {4.2f, 3.9f}, {0.2f, 0.55f}));
  const auto touch = object.Add<IslandProp>();  // A touch on the target is the body's.
  touch->_reaction = Reaction::None;
  touch->_onTouch.Add(pinata, &PinataController::PinataClick);

  const auto island = root.Get<Island>();
  island->onOpenComplete.Add(mount, &PinataMount::Release);
  island->onOpenComplete.Add(pinata, &PinataController::SetOnIsland);
  island->onClose.Add(mount, &PinataMount::Hold);
  island->onClose.Add(pinata, &PinataController::SetNotOnIsland);
  island->onClose.Add(shooter, &PinataToyShoot::ShelveToys);
}

// Only toys land on it. It is highest under the pinata, so that they spread out.
void AddLawn(Object island) {
  // From its top at x = -0.6 the lawn falls by 0.25 to each end. It is one-way, so a toy can rise
  // through it from below and still land on it from above.
  const auto lawn =
      AddPolygon(island.AddChild("Lawn"), {{-4.6f, 0.4f}, {4.6f, 0.4f}, {4.6f, 0.6f}, {-0.6f, 0.85f}, {-4.6f, 0.6f}});
  lawn->collidesWith = MaskOf(Layers::kLoose);
  lawn->oneWay = true;
}

Object MakePinataIsland() {
  const Object root = MakeIsland("IslandPinata", "kit/base-grass", kShape);
  root.Get<Island>()->objectsMaxCount = 7;
  AddPiece(root, {"kit/jungle", 2.2f, 0.95f}, IslandOrder::kBehind);
  AddSprite(root, "pinata/tree", kTreeFoot, IslandOrder::kThings - 1);
  AddPiece(root, {"pinata/bunting", -1.6f, 7.5f}, IslandOrder::kThings);
  Furnish(root, kScenery);
  AddLawn(root);
  // The bough is measured from the foot of the tree, so moving kTreeFoot takes the pinata along.
  // AddPinata needs the Island component on the root, so MakeIsland has to come first.
  AddPinata(root, kTreeFoot + ArtPoint("pinata/tree", "bough"));
  AddIslandTune(root, "pinata/tune");
  return root;
}

}  // namespace

Template PinataIsland() { return {"IslandPinata", MakePinataIsland}; }

}  // namespace boats
