// The party things: presents, surprise eggs, balloons and the flying cake.
#include "common/constants_boat.h"
#include "common/layers.h"
#include "content/parts/clips.h"
#include "content/parts/pictures.h"
#include "content/parts/playful.h"
#include "content/props/prop_parts.h"
#include "content/props/props.h"
#include "content/sound/sounds.h"
#include "content/toys/toys.h"
#include "content/zones/zone_parts.h"
#include "engine/physics/physics.h"
#include "engine/water/buoyancy.h"
#include "minigames/holders/gifts.h"
#include "minigames/props/floating_props.h"
#include "minigames/props/party_props.h"
#include "ride/scenery/idle_motion.h"

namespace boats {
namespace {

using enum Property;

struct BalloonDesign {
  const char* drawing;
  std::uint32_t color;
  Vec2 place;  // Each within the blast of the one before.
};
// The spacing makes a chain. Red to yellow is about 1.72 and the later steps 1.58 and 1.62, all
// slightly more than kBlastRadius, so a blast meets the next balloon's edge and not its centre.
// Red to purple is 3.26, well out of reach, so the bunch goes one by one.
constexpr BalloonDesign kBunch[] = {{"props/balloon-red", 0xF5533F, {0, 0}},
                                    {"props/balloon-yellow", 0xFFCE33, {1.4f, 1}},
                                    {"props/balloon-purple", 0x9569E0, {2.9f, 1.5f}},
                                    {"props/balloon-green", 0x62C24A, {4.4f, 0.9f}}};
constexpr float kBlastRadius = 1.5f;

// A gift ends at 0.6 of its box's scale, which this makes a toy's usual size.
constexpr float kBoxScale = 1.9f;
constexpr float kBeforeTheBirds = -0.05f;  // For a finger, as for the eye.
constexpr float kBoxMass = 0.4f;
constexpr Vec2 kHeroMouth{0, 2.3f};  // Above the water, when the boat is afloat.

const std::vector<Color> kConfettiColors = {Color::Hex(0xF5533F), Color::Hex(0xFFCE33), Color::Hex(0x62C24A),
                                            Color::Hex(0xFF8FAB), Color::Hex(0x9569E0)};

// Leaves open when to play: the gift box loops its shower while the object is active, and the egg
// plays its own from an event.
Handle<ParticleSystem> AddConfetti(Object parent, int count, Vec2 position) {
  const auto confetti = AddShower(parent, "props/shred", count, position);
  confetti->palette = kConfettiColors;
  confetti->startSize = {0.25f, 0.45f};
  return confetti;
}

// The body swells for 0.08 s and vanishes with Pop, the blast is on from 0.16 to 0.3 s, and Gone
// comes at 1.3 s. The wait before the blast lets the eye follow a chain from balloon to balloon.
// The long tail gives the scraps, children of the balloon, time to fall before it is destroyed.
StateMachine BalloonMachine() {
  StateMachine machine = Alive(
      3, {{"body", Y, Sine(0.12f, 3)}, {"body", Angle, Sine(5, 3, 0, 1, 0.25f)}, {"string", Angle, Sine(9, 3, 0, 2)}});
  machine.State("Balloon", {.length = 1.4f,
                            .tracks = {{"body", Scale, {{0, 1}, {0.08f, 1.3f}}},
                                       {"body", Active, OnBetween(0, 0.08f)},
                                       {"Blast", Active, OnBetween(0.16f, 0.3f)}},
                            .events = {{0.08f, "Pop"}, {1.3f, "Gone"}}});
  return machine;
}

void AddBalloon(Object bunch, const BalloonDesign& design) {
  const Object object = bunch.AddChild("Balloon", design.place);
  AddActor(object, design.drawing, Order::kBehindBoat);
  const Object blast = object.AddChild("Blast");
  blast.SetTag(ConstantsBoat::balloonExplode);
  blast.Add<Rigidbody>()->SetKinematic(true);
  AddCircleTrigger(blast, kBlastRadius);
  // Off until the clip's Active track turns it on; left on, it would overlap the neighbours from
  // the start.
  blast.SetActive(false);
  const auto scraps = AddShower(object, "props/shred", 12);
  scraps->spread = 360;
  scraps->startColor = Color::Hex(design.color);

  const auto balloon = object.Add<BalloonExplode>();
  AddTapArea(object, Rect::Around({0, 0}, Vec2(1.75f)), "ui/tap")->onPress.Add(balloon, &BalloonExplode::BalloonTap);
  const auto animator = object.Add<Animator>(BalloonMachine());
  // Without this the four balloons would bob in unison.
  animator->randomPhase = true;
  SoundOn(animator, "Pop", "props/balloon");
  animator->On("Pop", scraps, &ParticleSystem::Play);
  animator->On("Gone", balloon, &BalloonExplode::DestroyBalloon);
}

// In step with GiftBoxOpen: a second of rattling, a second of confetti, and two for the gift.
StateMachine GiftBoxMachine() {
  StateMachine machine = Alive(2, {{"lid", Y, {{1.2f, 0}, {1.35f, 0.16f}, {1.5f, 0}, {1.62f, 0.1f}, {1.75f, 0}}}});
  // The swings grow from 7 to 11 degrees and come to rest at 1 s, just as the lid leaves and Pop
  // sounds.
  const Curve rattle{{0, 0}, {0.12f, 7}, {0.28f, -8}, {0.44f, 9}, {0.6f, -10}, {0.74f, 11}, {0.88f, -11}, {1, 0}};
  // The events here play sounds, while GiftBoxOpen brings out the toy on its own clock, so a time
  // moved here must be moved there too. The lid goes left at a steady speed while its Y follows a
  // curve, which together make an arc.
  const Clip opening{.length = 4.2f,
                     .tracks = {{"box", Angle, rattle},
                                {"box", ScaleY, {{0.7f, 1}, {0.95f, 0.8f}, {1.1f, 1.15f}, {1.35f, 1}}},
                                {"box", Scale, {{3.4f, 1}, {3.6f, 1.1f}, {3.95f, 0}}},
                                {"lid", Y, {{1, 0}, {1.4f, 2}, {2, 1.2f}}},
                                {"lid", X, Curve::Linear({{1, 0}, {2, -3}})},
                                {"lid", Angle, Curve::Linear({{1, 0}, {2, 140}})},
                                {"lid", Scale, {{1.6f, 1}, {2, 0}}}},
                     .events = {{0, "Rattle"}, {1, "Pop"}, {2, "Gift"}}};
  machine.State("Opening", WithEyesShut(opening, 0, 1));
  machine.Go("Calm", "Opening").OnTrigger("Open");
  return machine;
}

void AddBoxBody(Object box) {
  const auto body = box.Add<Rigidbody>();
  body->mass = kBoxMass;
  body->angularDrag = 2;
  // The root's scale enlarges the collider, so it is divided out first: 1.5 / 1.9 is about 0.79,
  // which comes out as 1.5 again.
  AddBox(box, Vec2(1.5f, 1.2f) / kBoxScale)->collidesWith = MaskOf(Layers::kDefault);
  // Displacement follows the mass, 0.4 / 0.18 or about 2.2, so the box floats equally deep if
  // kBoxMass changes.
  box.Add<Floater>()->hull = {.size = {1.6f, 1.3f}, .displacement = kBoxMass / 0.18f, .heaveDrag = 2, .righting = 20};
  box.Add<ChangeRigidbodyType>()->targetIsNull = true;
}

StateMachine EggMachine() {
  StateMachine machine = Alive(2.4f, {{"bottom", Angle, {{1.2f, 0}, {1.35f, 7}, {1.55f, -7}, {1.75f, 4}, {1.95f, 0}}}});
  // The shell squashes until 0.25 s, and Gift fires at 0.3 s, the moment the top starts to fly.
  // The rest of the egg shrinks from 1.1 to 1.4 s, after the top has gone. Gone has to come after
  // that and before the clip's end at 1.7 s.
  machine.State("Hatch",
                WithEyesShut({.length = 1.7f,
                              .tracks = {{"bottom", ScaleY, {{0, 1}, {0.25f, 0.75f}, {0.35f, 1.15f}, {0.5f, 1}}},
                                         {"top", Y, {{0.3f, 0}, {0.6f, 1.5f}, {1.1f, 0.3f}}},
                                         {"top", X, Curve::Linear({{0.3f, 0}, {1.1f, -2.2f}})},
                                         {"top", Angle, Curve::Linear({{0.3f, 0}, {1.1f, 170}})},
                                         {"top", Scale, {{0.8f, 1}, {1.1f, 0}}},
                                         {"surprise-egg", Scale, {{1.1f, 1}, {1.4f, 0}}}},
                              .events = {{0.3f, "Gift"}, {1.6f, "Gone"}}}));
  machine.Go("Calm", "Hatch").OnTrigger("Tap");
  return machine;
}

StateMachine CakeMachine() {
  StateMachine machine;
  machine.State("Whole");
  // The cake is flattened within 0.12 s, wider as it gets lower, stays so until 2 s, then
  // overshoots to 1.15 of its height and settles. The unconditional way back to Whole is taken
  // when the clip ends, so the cake can be splashed again.
  machine.State(
      "Tort", WithEyesShut({.length = 3,
                            .tracks = {{"cake", ScaleX, {{0, 1}, {0.12f, 1.3f}, {2, 1.25f}, {2.3f, 0.9f}, {2.6f, 1}}},
                                       {"cake", ScaleY, {{0, 1}, {0.12f, 0.3f}, {2, 0.35f}, {2.3f, 1.15f}, {2.6f, 1}}},
                                       {"plate", Y, {{0, 0}, {0.7f, 1.1f}, {3, 0}}},
                                       {"plate", Angle, {{0, 0}, {0.2f, 12}, {0.7f, -8}, {1.3f, 4}, {2, 0}}}}}));
  machine.Go("Tort", "Whole");
  return machine;
}

// Direction is in degrees from the right, and spread is the whole fan. At 140 the cream covers 95
// to 185, and at 40 it covers -5 to 85, so the two fountains mirror each other with a narrow gap
// straight up.
Handle<ParticleSystem> AddCream(Object cake, float direction) {
  const auto cream = AddShower(cake, "props/blob", 22);
  cream->palette = {Color::Hex(0xFFFFFF), Color::Hex(0xFFF6E3), Color::Hex(0xFF8FAB)};
  cream->direction = direction;
  cream->spread = 90;
  cream->startSpeed = {6, 13};
  return cream;
}

}  // namespace

void AddBalloonBunch(Object parent, Vec2 lowest) {
  const Object bunch = parent.AddChild("Bunch", lowest);
  for (const BalloonDesign& design : kBunch) AddBalloon(bunch, design);
}

Object MakeBalloons() {
  const Object zone = MakeZone("Balloons", 6);
  // Half the bunch's width of 4.4 to the left, which centres it on the zone.
  AddBalloonBunch(zone, {-2.2f, 2.8f});
  return zone;
}

// The root carries the body and the enlarged scale, and Wrapping undoes that scale, so the
// picture, confetti and touch areas below it are measured in plain units. A tap and a bump by the
// boat both call OpenGiftBox, whose _onGiftOpen then sets the animator's Open trigger.
Object MakeGiftBox() {
  const Object box = MakeZone("GiftBox", 2);
  box.SetLocalScale(Vec2(kBoxScale));
  AddBoxBody(box);
  const Object wrapping = box.AddChild("Wrapping");
  SetLocalPositionZ(wrapping, kBeforeTheBirds);
  wrapping.SetLocalScale(Vec2(1 / kBoxScale));
  const Object picture =
      AddActor(wrapping, Random::Chance(0.5f) ? "props/gift-red" : "props/gift-purple", Order::kBehindBoat);
  const auto animator = picture.Add<Animator>(GiftBoxMachine());
  SoundOn(animator, "Rattle", "props/rattle");
  SoundOn(animator, "Pop", "props/balloon");
  SoundOn(animator, "Gift", "jingle/success");

  const auto opener = box.AddChild("Opener", {0, -0.45f}).Add<GiftBoxOpen>();
  opener->_prefabs = FloatingToys();
  opener->_move_Ease = Ease::OutQuad;
  opener->_onGiftOpen.Add(animator, &Animator::SetTrigger, "Open");
  const auto confetti = AddConfetti(wrapping, 26, {0, 0.6f});
  // Activating the object is what starts this shower, so it must stay inactive until the box
  // opens.
  confetti->playOnEnable = confetti->loop = true;
  confetti->duration = 1;
  opener->_particles = confetti->object;
  opener->_particles.SetActive(false);

  AddTapArea(picture, {{-1.1f, -0.8f}, {1.1f, 1.6f}}, "toy/slide_up")->onPress.Add(opener, &GiftBoxOpen::OpenGiftBox);
  AddGreeting(AddArea(wrapping, "Bump", {{-1, -1}, {1, 1}}), "toy/slide_up")
      ->_onBoatEnter.Add(opener, &GiftBoxOpen::OpenGiftBox);
  return box;
}

// The egg's origin lies 0.8 above the given position and the picture is moved back down by as
// much. The art thus stands at the position, while the confetti and the touch area are centred on
// the egg's middle.
Object AddSurpriseEgg(Object parent, Vec2 position, int order) {
  constexpr Vec2 kInside{0, 0.8f};
  const Object egg = parent.AddChild("SurpriseEgg", position + kInside);
  AddActor(egg, "props/surprise-egg", order, -kInside, 0.9f);
  const auto toy = egg.Add<GiftToyOpen>();
  toy->_prefabs = FloatingToys();
  toy->_giftShootForce = 55;
  SoundOn(toy->_onGiftOpen, egg, "jingle/collect");
  toy->_onGiftOpen.Add(AddConfetti(egg, 18, {}), &ParticleSystem::Play);
  const auto animator = egg.Add<Animator>(EggMachine());
  // Keeps a hatched egg from returning to Calm, ready to hatch again, when its object is switched
  // off and on.
  animator->keepStateOnDisable = true;
  TriggerOnTouch(animator, Rect::Around({0, 0}, {1.9f, 2.2f}), "toy/crunch", "Tap");
  animator->On("Gift", toy, &GiftToyOpen::ShowGift);
  animator->On("Gone", toy, &GiftToyOpen::DisableThisObject);
  return egg;
}

Object MakeFloatingEgg() {
  const Object zone = MakeZone("FloatingEgg", 2);
  SetPositionZ(zone, kBeforeTheBirds);
  AddSurpriseEgg(zone, {}, Order::kBehindBoat).Add<IdleMotion>(Idle{.sway = 4, .bob = 0.07f, .period = 2.4f});
  return zone;
}

Object MakeCake() {
  const Object zone = MakeZone("Cake", 4);
  zone.Add<Rigidbody>()->SetKinematic(true);
  zone.Add<CakeOnCollisionPosition>();
  const Object drift = zone.AddChild("Drift", kHeroMouth);
  drift.Add<IdleMotion>(Idle{.sway = 2, .bob = 0.1f});
  const Object tray = drift.AddChild("Tray");
  AddBoxTrigger(tray, {1.6f, 1.8f});
  const Object picture = AddActor(tray, "props/cake", Order::kAroundBoat);
  // The animation finds its targets by name, and the drawing has a part called "cake" that must be
  // squashed without the plate. Renaming the whole picture keeps it from being taken for that
  // part.
  picture.SetName("Picture");
  AnswerTouch(picture, {{-1.5f, -0.9f}, {1.5f, 3.7f}}, "hero/giggle");
  tray.Add<Animator>(CakeMachine())->SetEnabled(false);

  const auto splash = tray.Add<CakeSplash>();
  splash->splashLeft = AddCream(drift, 140);
  splash->splashRight = AddCream(drift, 40);
  splash->cakeSound = AudioClip::Find("props/splat");
  return zone;
}

}  // namespace boats
