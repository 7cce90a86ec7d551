// The holders of toys on the open sea: the whirlpool and the snack raft.
#include "common/layers.h"
#include "content/parts/clips.h"
#include "content/parts/pictures.h"
#include "content/parts/playful.h"
#include "content/props/prop_parts.h"
#include "content/props/props.h"
#include "content/sound/sounds.h"
#include "content/toys/toys.h"
#include "content/zones/zone_parts.h"
#include "minigames/holders/object_drag_physics_disabler.h"
#include "minigames/holders/object_on_shelf.h"
#include "minigames/holders/objects_down.h"
#include "minigames/props/hamster.h"
#include "ride/scenery/idle_motion.h"

namespace boats {
namespace {

using enum Property;

// The drawing must have the parts ring-0 to ring-6, since AddFunnel builds their names from this
// count.
constexpr int kRings = 7;
// Shared by the rings, the face and the bubbles' sway, so that they all turn together.
constexpr float kSpinSeconds = 1.3f;
constexpr float kBeforeTheToys = -2;

// The raft's parts take this order and the three after it; the last of them is the counter.
constexpr int kRaftOrder = Order::kZones;
// Behind the counter at kRaftOrder + 3, which hides the lower part of whatever has this order;
// kOnCounter is one step in front of it.
constexpr int kBehindCounter = kRaftOrder + 1;
constexpr int kOnCounter = kRaftOrder + 4;

Handle<Animator> AddFunnel(Object zone) {
  std::vector<Track> tracks = {{"face", X, Sine(0.12f, kSpinSeconds, 0, 1, -0.24f)}};
  for (int i = 0; i < kRings; ++i) {
    const std::string ring = "ring-" + std::to_string(i);
    // Each ring swings wider than the one before and lags it by 0.12 of a turn: ring-0 moves 0.04
    // and ring-6 moves 0.25. The lag makes the sway run along the funnel like a twist. The face
    // has the phase of ring-2, -0.24, and nearly its width, so it seems fixed to that ring.
    tracks.push_back({ring, X, Sine(0.04f + 0.035f * i, kSpinSeconds, 0, 1, -0.12f * i)});
    tracks.push_back({ring, Angle, Sine(1.5f + 0.7f * i, kSpinSeconds, 0, 1, 0.25f - 0.12f * i)});
  }
  const Object funnel = AddActor(zone, "props/whirlpool", Order::kZones, {0, 0.3f});
  return AddBouncingAnimator(funnel, Alive(kSpinSeconds, std::move(tracks)));
}

void AddUndertow(Object zone) {
  const auto bubbles = AddParticles(zone, "water/bubble", {0, -0.6f}, Order::kZones + 1);
  bubbles->shape = EmitterShape::Box;
  bubbles->shapeSize = {3, 0.3f};
  bubbles->prewarm = true;
  bubbles->rateOverTime = 9;
  // Downwards, unlike common bubbles: at 1.4 to 2 units a second for 1.7 s they are dragged some
  // 2.4 to 3.4 units below the funnel.
  bubbles->direction = -90;
  bubbles->spread = 10;
  bubbles->startSpeed = {1.4f, 2};
  bubbles->startLifetime = 1.7f;
  bubbles->startSize = {0.18f, 0.4f};
  bubbles->sway = 0.7f;
  bubbles->swayPeriod = kSpinSeconds;
  bubbles->fadeIn = 0.15f;
}

// The two halves have different orders so that things drawn between them appear to lie inside. The
// return value is the pile and not the basket, because MakeWhirlpool uses it as the point where
// caught toys end up.
Object AddBasket(Object zone) {
  const Object basket = zone.AddChild("Basket", kOnTheFloor);
  AddPart(basket, "props/basket#back", Order::kZones);
  AddPart(basket, "props/basket#front", Order::kAroundBoat);
  AnswerTouch(basket, {{-1.2f, 0}, {1.2f, 1.8f}}, "island/rustle");
  const Object pile = AddArea(basket, "Pile", {{-1.2f, 0}, {1.2f, 1.8f}});
  pile.SetLayer(Layers::kTouchable);
  SetLocalPositionZ(pile, kBeforeTheToys);
  pile.Add<ObjectDragPhysicsDisabler>();
  return pile;
}

StateMachine HamsterMachine() {
  StateMachine machine = Alive(2, {{"head", Angle, Sine(4, 2)}});
  machine.NextLayer();
  machine.State("Hiding", Loop(2.5f, {{"body", Y, Sine(0.1f, 2.5f, -0.75f)}, {"body", Scale, Curve::Constant(0.75f)}}));
  // Starts near the middle of the hiding bob, which runs from -0.85 to -0.65, so that the hamster
  // does not jump as it comes up.
  machine.State("Rising", {.length = 0.4f,
                           .tracks = {{"body", Y, {{0, -0.7f}, {0.2f, 0.05f}, {0.4f, 0}}},
                                      {"body", ScaleY, {{0, 0.75f}, {0.2f, 1.12f}, {0.4f, 1}}}},
                           .events = {{0, "Hello"}}});
  machine.State("Cooking", {.length = 1.6f,
                            .loop = true,
                            .tracks = {{"paw", Angle, Sine(25, 1.6f, -20, 4)},
                                       {"bottle", ScaleX, {{0.3f, 1}, {0.42f, 0.8f}, {0.7f, 1}}},
                                       {"bottle", Angle, {{0, 0}, {0.3f, 14}, {0.42f, -8}, {1, 0}}}},
                            .events = {{0.4f, "Squirt"}}});
  // Has no tracks: it exists to send Goodbye, and the visible sinking is the 0.3 s blend into
  // Hiding.
  machine.State("Ducking", {.length = 0.1f, .events = {{0, "Goodbye"}}});
  machine.Go("Hiding", "Rising").If("isShow");
  // Taken at the clip's end, so the hamster finishes rising even if isShow is cleared meanwhile.
  machine.Go("Rising", "Cooking");
  machine.Go("Cooking", "Ducking").IfNot("isShow");
  machine.Go("Ducking", "Hiding").Blend(0.3f);
  machine.NextLayer();
  // An empty layer, so that what is added to the machine next cannot interrupt the hiding and
  // cooking above.
  machine.State("Still");
  return machine;
}

void AddKetchup(Handle<Animator> animator, Object cook) {
  const auto sauce = AddShower(cook, "props/blob", 9, ArtPoint("props/hamster", "nozzle"));
  sauce->startColor = Color::Hex(0xF5533F);
  sauce->startSize = {0.16f, 0.32f};
  sauce->direction = 65;
  sauce->spread = 25;
  const auto ketchup = cook.Add<HamsterKetchupController>();
  ketchup->_audioSource = cook.Add<AudioSource>();
  ketchup->_audioClips = AudioClip::FindAll({"props/squirt_low", "props/squirt_high"});
  // Hello starts Rising and Goodbye starts Ducking, so the audio source is on before the first
  // squirt and off once cooking ends.
  animator->On("Hello", ketchup, &HamsterKetchupController::EnableAudioSourceFromAnimation);
  animator->On("Squirt", ketchup, &HamsterKetchupController::RandomSound);
  animator->On("Squirt", sauce, &ParticleSystem::Play);
  animator->On("Goodbye", ketchup, &HamsterKetchupController::DisableAudioSourceFromAnimation);
}

void AddHamster(Object raft) {
  const Object place = raft.AddChild("Hamster", ArtPoint("props/snack-raft", "hamster"));
  const Object cook = AddActor(place, "props/hamster", kBehindCounter, {}, 0.85f);
  const auto animator = AddBouncingAnimator(place, HamsterMachine());
  // Reaches from 6.5 left to 9.5 right of the hamster, so that it can be up and cooking before the
  // boat arrives.
  AddBoxTrigger(place, {16, 12}, {1.5f, 0});
  place.Add<Hamster>();
  SoundOn(animator, "Hello", "hero/hi");
  TriggerOnTouch(animator, {{-1.1f, -0.3f}, {1.1f, 2.1f}}, "toy/squeak");
  AddKetchup(animator, cook);
}

}  // namespace

Object MakeWhirlpool() {
  const Object zone = MakeClearedZone("Whirlpool", 12);
  const auto funnel = AddFunnel(zone);
  AddUndertow(zone);
  TriggerOnTouch(funnel, {{-2, -3}, {2, 0.3f}}, "water/bubbles");
  TriggerOnBoat(funnel, AddArea(zone, "Rim", {{-2, -4}, {2, 0.5f}}), "water/bubbles");

  const auto pull = AddArea(zone, "Pull", {{-2, kOnTheFloor.y}, {2, 0.6f}}).Add<ObjectsDown>();
  pull->_bottomPoint = AddBasket(zone);
  pull->onCatch.Add(funnel, &Animator::SetTrigger, "Jump");
  // Toys can also be caught while the whirlpool is out of sight, and then the sound is left out.
  pull->onCatch.Add(funnel, [funnel, swirl = AddSound(zone, "props/swirl")] {
    if (funnel->object.GetInChildren<Renderer>()->IsVisible()) swirl->PlaySound();
  });

  // One for the basket, and two to throw in after it.
  std::vector<Template> toys = FloatingToys();
  Shuffle(toys);
  // Taking from the back of the shuffled list gives three different templates, so the list must
  // hold at least three. The first toy is placed at 0, right over the funnel.
  for (const float x : {0.f, -4.2f, 4.2f}) {
    SetLocalPositionX(Instantiate(toys.back(), zone), x);
    toys.pop_back();
  }
  return zone;
}

Object MakeSnackRaft() {
  const Object zone = MakeClearedZone("SnackRaft", 10);
  const Object raft = zone.AddChild("Raft");
  raft.Add<IdleMotion>(Idle{.sway = 0.8f, .bob = 0.05f});
  AddParts(raft, "props/snack-raft", kRaftOrder);
  AnswerTouch(raft.Part("sign"), {{-1.6f, -0.9f}, {1.6f, 1.2f}}, "island/doorbell");
  AddHamster(raft);

  const auto snacks = ToyTemplates({"apple", "banana", "watermelon", "carrot", "strawberry", "doughnut"});
  AddShelfPair(raft, "props/snack-raft", snacks, kBehindCounter, kOnCounter);
  // Added to the zone and not to the raft, so it does not sway with it.
  AddOctopusKing(zone);
  return zone;
}

}  // namespace boats
