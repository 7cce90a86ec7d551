/*
 * Builds the small swimmers and strews them along the road. Fish, seahorses and shoals start from
 * the same root, which sets their depth, the room they keep and their culling. Touches and passing
 * boats set triggers or call a component, the state machines answer with clips, and events in
 * those clips start the bubbles, hearts and sounds or call back into the component. The list of
 * swimmers at the end feeds a random generator, which is hung below the parent it is given.
 */
#include "content/parts/clips.h"
#include "content/parts/pictures.h"
#include "content/parts/playful.h"
#include "content/props/prop_parts.h"
#include "content/props/props.h"
#include "content/sound/sounds.h"
#include "content/zones/zone_parts.h"
#include "engine/physics/collider.h"
#include "minigames/holders/toy_removal.h"
#include "minigames/props/fish_random_animation.h"
#include "minigames/props/fishes.h"
#include "ride/sea/creature_animations.h"
#include "shell/camera/object_view.h"
#include "shell/camera/random_generation.h"

namespace boats {
namespace {

using enum Property;

constexpr float kSwimmingY = -3.6f;  // Below a keel, and above the highest sand bank.
constexpr float kElbowRoom = 6;      // The bigger swimmers, which come later, keep out of it.
// The fish clips find the rig by this name, so AddSwimmerRig and FishMachine must agree on it.
constexpr const char* kRig = "Swimmer";
// Places around the middle of the shoal. They span 3.4 by 1.7, which leaves some margin inside the
// touch area of 4.4 by 2.4.
constexpr Vec2 kShoalPlaces[] = {{1.7f, 0},      {0.7f, 0.55f},   {0.6f, -0.5f},  {-0.4f, 0.05f},
                                 {-0.6f, 0.85f}, {-0.7f, -0.85f}, {-1.6f, 0.45f}, {-1.7f, -0.35f}};

// The root itself carries no drawing. What a caller hangs below it is culled, and the animator is
// switched off along with it.
Object MakeSwimmer(std::string name) {
  const Object root = Object::Create(std::move(name), {0, kSwimmingY});
  const auto clearing = root.Add<RoadClearing>();
  clearing->width = kElbowRoom;
  clearing->underwaterOnly = true;
  CullChildren(root, 2)->disableAnimator = true;
  return root;
}

Object AddSwimmerRig(Object parent, std::string_view drawing, float scale = 1) {
  const Object rig = AddActor(parent, drawing, Order::kFish, {}, scale);
  rig.SetName(kRig);
  return rig;
}

// In the order of their numbers.
std::vector<Clip> FishTricks() {
  // Ends where it began: a full turn looks like none, and the body is back at its place. That
  // matters because the way back to Calm has no blend and would show any difference as a jump.
  const Clip somersault{.length = 1,
                        .tracks = {{"body", Angle, {{0, 0}, {0.99f, 360}}},
                                   {"body", Y, {{0, 0}, {0.5f, 0.9f}, {1, 0}}},
                                   {"body", X, Sine(0.6f, 1)}},
                        .events = {{0, "Bubbles"}}};
  // Blows up within 0.15 seconds, holds, and lets the bubbles go at 0.7, just as it starts to
  // shrink.
  const Clip puff{.length = 1.1f,
                  .tracks = {{"body", ScaleY, {{0, 1}, {0.15f, 1.7f}, {0.7f, 1.55f}, {0.85f, 0.85f}, {1.1f, 1}}},
                             {"body", ScaleX, {{0, 1}, {0.15f, 1.3f}, {0.7f, 1.25f}, {1.1f, 1}}}},
                  .events = {{0.7f, "Bubbles"}}};
  // Draws back and squeezes for 0.2 seconds, then stretches. "SailAway" comes at 0.3, at the full
  // stretch. Unlike the other tricks it does not end at rest.
  const Clip dart{
      .length = 0.5f,
      .tracks = {{"body", X, {{0, 0}, {0.2f, -0.4f}}}, {"body", ScaleX, {{0, 1}, {0.2f, 0.75f}, {0.3f, 1.2f}}}},
      .events = {{0, "Bubbles"}, {0.3f, "SailAway"}}};
  const Clip kiss{.length = 1, .tracks = {{"body", Angle, Sine(12, 1, 0, 2)}}, .events = {{0.1f, "Kiss"}}};
  // The place in this list is the trick's number, counted from 1: somersault, puff, dart, kiss.
  // Putting one in between shifts those after it.
  return {WithEyesShut(somersault), puff, dart, WithEyesShut(kiss)};
}

// Each swing in the calm clip fits a whole number of times into its 6 seconds, so the loop closes
// without a jerk. The tail, with 9 beats, moves once in about 0.67 seconds.
StateMachine FishMachine() {
  StateMachine machine = Alive(6, {{kRig, X, Sine(0.7f, 6)},
                                   {kRig, Y, Sine(0.15f, 6, 0, 2)},
                                   {"tail", Angle, Sine(14, 6, 0, 9)},
                                   {"fin", Angle, Sine(20, 6, 0, 7)}});
  int number = 0;
  for (Clip& trick : FishTricks()) {
    // The number goes up before it is used, so the states are Trick1 to Trick4.
    const std::string name = "Trick" + std::to_string(++number);
    machine.State(name, std::move(trick));
    // A trick needs both the trigger and its own number, so the number has to be set by the time
    // "Tap" is handled. It can start from any state, even in the middle of another trick.
    machine.GoFromAny(name).OnTrigger("Tap").IfEquals("FishRandomInteger", number).Blend(0);
    machine.Go(name, "Calm").Blend(0);
  }
  // Appearing has a layer to itself, so the fish can grow while it already swims. "Show" comes at
  // 0.05 seconds, when the rig is still at size 0, and it grows from 0.1 to 0.6.
  machine.NextLayer();
  machine.State("Appear",
                {.length = 0.6f, .tracks = {{kRig, Scale, {{0.1f, 0}, {0.6f, 1}}}}, .events = {{0.05f, "Show"}}});
  return machine;
}

// The root holds the animator and the component, "Fish" is the object that the component is given,
// and the rig hangs below that. The clips move the rig and its parts, not "Fish".
Object MakeFish(std::string name, std::string_view drawing) {
  // Built on the first call and then shared by the fish of all three drawings. It is const, so no
  // fish can change it for the others, and each drawing needs the parts that its tracks name.
  static const auto machine = std::make_shared<const StateMachine>(FishMachine());
  const Object root = MakeSwimmer(std::move(name));
  const auto fish = root.Add<FishRandomAnimation>();
  fish->maxRange = FishRandomAnimation::kUnderWaterTrick;
  fish->delta = 1;
  fish->fish = root.AddChild("Fish");
  fish->sailAwaySound = AudioClip::Find("toy/zoom");
  root.Add<OverlappingObjects>();
  const Object rig = AddSwimmerRig(fish->fish, drawing);
  AddTapArea(rig, Rect::Around({0, 0}, {2.3f, 1.9f}), "water/bubbles")
      ->onPress.Add(fish, &FishRandomAnimation::FishRandomNumberGenerator);

  const auto animator = root.Add<Animator>(machine);
  // Fish that share one machine would otherwise swim in step.
  animator->randomPhase = true;
  animator->On("Show", fish, &FishRandomAnimation::ShowFish);
  animator->On("SailAway", fish, &FishRandomAnimation::SailAway);
  animator->On("Bubbles", AddRisers(rig, "water/bubble", 8, {0.7f, 0}), &ParticleSystem::Play);
  animator->On("Kiss", AddRisers(rig, "kit/heart", 5, {0.8f, 0}), &ParticleSystem::Play);
  SoundOn(animator, "Kiss", "props/kiss");
  return root;
}

// The facing is 1 or -1 and goes into the scale, so -1 gives -0.9 and turns the drawing round.
Object MakeSeahorse(std::string name, std::string_view drawing, float facing) {
  const Object root = MakeSwimmer(std::move(name));
  root.Add<OverlappingObjects>()->_type = OverlappingObjects::Type::Seahorse;
  const Object rig = AddSwimmerRig(root, drawing, 0.9f * facing);
  StateMachine machine = Alive(3, {{"body", Y, Sine(0.18f, 3)},
                                   {"head", Angle, Sine(5, 3, 0, 1, 0.3f)},
                                   {"tail", Angle, Sine(12, 3, 0, 2)},
                                   {"fin", ScaleX, Sine(0.25f, 3, 0.9f, 12)}});
  // The width runs twice from 1 through -1 and back, beginning a quarter of a wave in. So the
  // twirl starts and ends at full width, and looks like two turns of a flat picture.
  machine.OneShot("Twirl",
                  WithEyesShut({.length = 1.2f,
                                .tracks = {{"body", ScaleX, Sine(1, 1.2f, 0, 2, 0.25f)}},
                                .events = {{0, "Bubbles"}, {1.1f, "Done"}}}),
                  "isBoatTrigger");
  const auto animator = AddBouncingAnimator(rig, std::move(machine), 0.7f);
  const auto bubbles = AddRisers(rig, "water/bubble", 7, ArtPoint(drawing, "snout"));
  // "Done" comes at 1.1 seconds, shortly before the twirl ends at 1.2, and resets the boat's
  // trigger.
  animator->On("Done", rig.Add<SeahorseClickAnimation>(), &SeahorseClickAnimation::ResetBoatTrigger);
  animator->On("Bubbles", bubbles, &ParticleSystem::Play);
  TriggerOnTouch(animator, Rect::Around({0, 0}, {2, 2.7f}), "island/toot")->onPress.Add(bubbles, &ParticleSystem::Play);
  // This area hangs on the root and not on the rig, so neither the mirrored scale nor the bounce
  // moves it.
  TriggerOnBoat(animator, AddArea(root, "Near", {{-2, -2}, {2, 3}}), "water/bubble", "isBoatTrigger");
  return root;
}

// Three layers run side by side: swimming, the side it faces, and an empty Calm that leaves room
// for the jump. A sprat can therefore turn or jump without a break in its swimming.
StateMachine SpratMachine() {
  StateMachine machine;
  machine.State(
      "Swim",
      Loop(2, {{"", Y, Sine(0.1f, 2)}, {"", X, Sine(0.12f, 2, 0, 1, 0.2f)}, {"tail", Angle, Sine(18, 2, 0, 5)}}));
  machine.NextLayer();
  // Has no tracks, as the drawing faces right already. The blend of 0.3 seconds to Left takes the
  // width through 0, which looks like a turn.
  machine.State("Right");
  machine.State("Left", {.tracks = {{"body", ScaleX, Curve::Constant(-1)}}});
  machine.GoFromAny("Left").OnTrigger("TurnLeft").Blend(0.3f);
  machine.GoFromAny("Right").OnTrigger("TurnRight").Blend(0.3f);
  machine.NextLayer();
  machine.State("Calm");
  return machine;
}

// The root's own box notices the boat, while a finger has a smaller area on a child, so the two do
// not get in each other's way. Fishes is given the animators of the sprats to lead.
Object MakeShoal() {
  const Object root = MakeSwimmer("Shoal");
  AddBoxTrigger(root, {4, 5});
  const auto shoal = root.Add<Fishes>();
  shoal->_waterLevel = -3.2f;
  shoal->_sandLevel = -5.2f;
  shoal->_offsetX = -2;
  shoal->_floatDistance = 45;
  shoal->_sailBackTime = 4;
  AddGreeting(root, "water/bubbles");
  const auto touch = AddTapArea(root.AddChild("Touch"), Rect::Around({0, 0}, {4.4f, 2.4f}), "water/bubbles");
  for (const Vec2& place : kShoalPlaces) {
    // Asks for the size before the new sprat is added, so numbers 0, 3 and 6 are red: three red
    // ones among eight.
    const char* drawing = shoal->_fish.size() % 3 == 0 ? "props/sprat-red" : "props/sprat-yellow";
    const Object sprat = AddActor(root, drawing, Order::kFish, place, Random::Range(0.85f, 1.05f));
    shoal->_fish.push_back(AddBouncingAnimator(sprat, SpratMachine(), 0.6f * place.y));
    // One touch anywhere on the shoal makes each of its sprats jump.
    touch->onPress.Add(shoal->_fish.back(), &Animator::SetTrigger, "Jump");
  }
  return root;
}

}  // namespace

// A template's maker takes no arguments, so the lambdas fill in name, drawing and facing.
// MakeShoal needs none and stands as it is.
std::vector<Template> SmallFish() {
  return {{"Shoal", MakeShoal},
          {"Clownfish", [] { return MakeFish("Clownfish", "props/fish-clown"); }},
          {"SpottedFish", [] { return MakeFish("SpottedFish", "props/fish-spotted"); }},
          {"ParrotFish", [] { return MakeFish("ParrotFish", "props/fish-parrot"); }},
          {"YellowSeahorse", [] { return MakeSeahorse("YellowSeahorse", "props/seahorse-yellow", -1); }},
          {"PinkSeahorse", [] { return MakeSeahorse("PinkSeahorse", "props/seahorse-pink", 1); }}};
}

// The generator draws on the list of SmallFish and leaves out places that are cleared for other
// things. The disabler sits on the parent and is given the object that holds the swimmers.
void AddSmallFish(Object parent) {
  const auto swimmers = parent.AddChild("SmallFish").Add<RandomGeneration>();
  swimmers->_prefabs = SmallFish();
  swimmers->initElapsedDistance = 27;
  swimmers->_distance = 925;
  swimmers->_intervalMinMax = {22, 36};
  swimmers->_verticalOffsetMinMax = 0.2f;
  swimmers->_avoidsClearings = true;
  parent.Add<CollectibleObjectDisabler>()->_objects = swimmers->object;
}

}  // namespace boats
