/*
 * Holds the state machines and clips of the crane game: the driver at the levers, the cargo ship,
 * the faces of gantry and hook, and the swipe hint. The machines for ship and faces stack layers
 * that play at the same time, so a mood, a squash and the steady idle motion can overlap. Both
 * share the Living clip and the Laughing helper, while the driver's machine is made of hero acts.
 */
#include "content/minigames/crane/crane_animations.h"

#include "content/heroes/hero_act.h"
#include "content/heroes/hero_states.h"
#include "content/parts/clips.h"

namespace boats {
namespace {

using enum Property;

// Working and Pulling use the same two poses in opposite order. In the loops Sway ends at half the
// length, 0.3 of 0.6 s for Working, which leaves the other half for the way back to the first
// pose.
std::vector<HeroAct> DriverActs() {
  using enum HeroEyes;
  using enum HeroMouth;
  const HeroPose push{.lean = -6, .nod = -3, .look = 1.3f, .frontArm = 25, .backArm = 85};
  const HeroPose pull{.lean = 5, .nod = 6, .look = 1.2f, .lookUp = 0.6f, .frontArm = 60, .backArm = 50, .hat = 0.04f};
  return {
      {.name = "Watching",
       .length = 5,
       .loop = true,
       .poses = Sway(0, 2.5f, 2, {.nod = 4, .look = 1.1f, .frontArm = 15, .backArm = 65},
                     {.nod = -3, .look = 0.2f, .frontArm = 30, .backArm = 72})},
      {.name = "Working",
       .length = 0.6f,
       .loop = true,
       .poses = Sway(0, 0.3f, 2, push, pull),
       .faces = {{0, Open, Tongue}}},
      {.name = "Pulling", .length = 0.7f, .poses = Sway(0.12f, 0.55f, 3, pull, push), .faces = {{0, Open, Laugh}}},
      {.name = "Waving",
       .length = 2.6f,
       .poses = Sway(0.2f, 2.3f, 11, {.lift = 0.1f, .nod = 7, .look = 1, .frontArm = 130, .backArm = 80},
                     {.nod = 2, .look = 1, .frontArm = 80, .backArm = 130}),
       .faces = {{0, Happy, Laugh}},
       .extras = {{"sparkles", 0.2f, 1.6f, 0.2f}},
       .events = {{0.7f, "Joy"}}},
  };
}

StateMachine MakeDriverStates() {
  StateMachine machine;
  AddActs(machine, DriverActs());
  machine.GoFromAny("Working").If("Crane");
  machine.Go("Working", "Watching").IfNot("Crane");
  // A single pull is for moves outside steady work: while "Crane" is set, Working holds the driver
  // and "Move" does not interrupt it.
  machine.GoFromAny("Pulling").OnTrigger("Move").IfNot("Crane");
  machine.GoFromAny("Waving").OnTrigger("Wave");
  AddSignsOfLife(machine);
  return machine;
}

// Serves the ship, the gantry and the hook: each has only some of these parts.
Clip Living() {
  // Each Sine runs a whole number of cycles over this length, so the loop closes without a jump:
  // three ear swings take 1.6 s each. The cabin's phase differs a little from the hull's, which
  // makes it trail the rocking. The propeller's height swings between 1 and -1, so it flips over
  // and seems to turn.
  constexpr float kLength = 4.8f;
  return Loop(kLength, {Blink(3, 0.08f),
                        {"head", Angle, Sine(4, kLength)},
                        {"ear", Angle, Sine(9, kLength, 0, 3)},
                        {"pennant", Angle, Sine(4, kLength, 0, 4)},
                        {"claw", Angle, Sine(5, kLength, 0, 2)},
                        {"hull", Y, Sine(0.035f, kLength, 0, 2)},
                        {"hull", Angle, Sine(0.7f, kLength, 0, 2, 0.25f)},
                        {"cabin", Y, Sine(0.05f, kLength, 0, 2, 0.1f)},
                        {"cabin", Angle, Sine(1.5f, kLength, 0, 2, 0.3f)},
                        {"propeller", ScaleY, Sine(1, kLength, 0, 8)}});
}

// Keeps the mouth open and the eyes shut for the whole clip and raises the event at its very
// start, so that sound and movement begin together.
Clip Laughing(float length, std::vector<Track> tracks, std::string event = {}) {
  const Clip clip{.length = length, .tracks = std::move(tracks), .events = {{0, std::move(event)}}};
  return WithEyesShut(WithMouthOpen(clip, 0, length), 0, length);
}

// The two mouths swap over exactly the same span, so one of them is showing at any moment. The
// cabin sinks to 0.9 of its height and is back at 1 when the clip ends.
Clip Pouting() {
  constexpr float kLength = 1.4f;
  return {.length = kLength,
          .tracks = {{"mouth", Active, OffBetween(0, kLength)},
                     {"mouth-sad", Active, OnBetween(0, kLength)},
                     {"cabin", Angle, Sine(5, kLength, 0, 3)},
                     {"cabin", ScaleY, {{0, 1}, {0.25f, 0.9f}, {1.1f, 0.9f}, {kLength, 1}}}},
          .events = {{0, "Sad"}}};
}

}  // namespace

// Built on the first call and then shared; it is const, so no user can change it for the others.
std::shared_ptr<const StateMachine> CraneDriverStates() {
  static const auto machine = std::make_shared<const StateMachine>(MakeDriverStates());
  return machine;
}

StateMachine CargoShipStates() {
  StateMachine machine;
  machine.State("Content");
  machine.OneShot(
      "Hello",
      Laughing(1.6f, {{"cabin", ScaleY, Sine(0.08f, 1.6f, 1, 2)}, {"funnel", Scale, Sine(0.2f, 1.6f, 1, 2)}}, "Hello"),
      "Hello");
  machine.OneShot("Funny", Laughing(1.1f, {{"cabin", Angle, Sine(6, 1.1f, 0, 4)}}, "Funny"), "Funny");
  machine.OneShot("Sad", Pouting(), "Sad");
  // On a layer of its own, the squash can play in the middle of a laugh or a pout without cutting
  // it short.
  machine.NextLayer();
  machine.State("Calm");
  // Down to 0.88, over to 1.06 and back to 1 exactly at the clip's end. Cabin and hull use the
  // same curve and so stay in step.
  const Curve squash{{0, 1}, {0.08f, 0.88f}, {0.2f, 1.06f}, {0.35f, 1}};
  machine.OneShot(
      "Touch",
      {.length = 0.35f, .tracks = {{"cabin", ScaleY, squash}, {"hull", ScaleY, squash}}, .events = {{0, "Touch"}}},
      "Touch");
  machine.NextLayer();
  machine.State("Living", Living());
  return machine;
}

StateMachine CraneFaceStates() {
  StateMachine machine;
  machine.State("Content");
  machine.OneShot("Glad",
                  Laughing(0.6f, {{"head", Angle, Sine(10, 0.6f)},
                                  {"pulley", Scale, Sine(0.15f, 0.6f, 1, 2)},
                                  {"lever", Angle, Sine(22, 0.6f)}}),
                  "Glad");
  machine.NextLayer();
  machine.State("Living", Living());
  return machine;
}

Clip SwipeHintClip() {
  constexpr float kLength = 1.6f;
  // The hand waits at -1.4 while it fades in and has arrived at 1.3 before it fades out. Its alpha
  // is 0 at both ends of the loop, which hides the jump back.
  return Loop(kLength, {{"hand", X, {{0.25f, -1.4f}, {1.2f, 1.3f}}},
                        {"hand", Alpha, {{0, 0}, {0.2f, 1}, {1.3f, 1}, {kLength, 0}}},
                        {"arrow", X, Sine(0.1f, kLength, 0, 1, -0.25f)}});
}

}  // namespace boats
