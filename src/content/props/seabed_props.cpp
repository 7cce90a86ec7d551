// What lives on the sea floor: the urchin, the giant clam and the octopus.
#include "content/parts/clips.h"
#include "content/parts/pictures.h"
#include "content/parts/playful.h"
#include "content/props/prop_parts.h"
#include "content/props/props.h"
#include "content/sound/sounds.h"
#include "content/toys/toys.h"
#include "content/zones/zone_parts.h"
#include "engine/physics/physics.h"
#include "minigames/holders/held_toy.h"
#include "minigames/props/collision_hedgehog.h"
#include "minigames/props/floating_props.h"
#include "minigames/props/treasures.h"
#include "ride/cargo/object_drag.h"

namespace boats {
namespace {

using enum Property;

constexpr float kUrchinScale = 0.85f;
constexpr float kOctopusScale = 0.85f;
constexpr int kOnTheSand = Order::kSeabed + 2;
constexpr Vec2 kTreasureToss{3, 7};

// Calm breathing gives way to Blow at once when "bubbleflow" is set from outside. Body and spines
// both swell to about 1.15, so the spines keep up with the body. The way back waits for the end of
// the 0.6 second clip, so a puff is not cut short.
StateMachine UrchinMachine() {
  StateMachine machine = Alive(2.4f, {{"body", ScaleY, Sine(0.03f, 2.4f, 1)}, {"spines", Angle, Sine(4, 2.4f)}});
  machine.State("Blow", WithEyesShut({.length = 0.6f,
                                      .loop = true,
                                      .tracks = {{"body", Scale, Sine(0.04f, 0.6f, 1.15f, 3)},
                                                 {"spines", Scale, Curve::Constant(1.15f)},
                                                 Shown("mouth", false),
                                                 Shown("mouth-open")},
                                      .events = {{0, "Blow"}}}));
  machine.Go("Calm", "Blow").If("bubbleflow");
  machine.Go("Blow", "Calm").IfNot("bubbleflow").AtEnd().Blend(0.4f);
  return machine;
}

// The lifetime is 4 / speed, so a bubble rises about 4 units however fast it is: at speed 1.8 it
// lives 2.2 seconds, at speed 8 half a second. As the start speed varies from 0.8 to 1.2 of that,
// the real height is roughly 3.2 to 4.8.
Handle<ParticleSystem> AddBubbleStream(Object zone, float rate, float speed, ParticleRange size) {
  constexpr Vec2 kAboveTheSpines{0, 2};
  const auto stream = AddParticles(zone, "water/bubble", kOnTheFloor + kAboveTheSpines, Order::kZones - 1);
  stream->rateOverTime = rate;
  stream->spread = 40;
  stream->startSpeed = {0.8f * speed, 1.2f * speed};
  stream->startLifetime = 4 / speed;
  stream->startSize = size;
  stream->sway = 0.1f;
  return stream;
}

// A toy that stays where it is put until it is taken.
Handle<ObjectDrag> AddTreasure(Object parent, std::string_view picture, Vec2 position) {
  // The position is one in the world, as both callers give it, so the toy is placed before it gets
  // its parent.
  const Object toy = ToyTemplate(picture).build();
  toy.SetPosition(position);
  toy.SetParent(parent);
  // Kinematic, so that it does not fall off its place before it is taken.
  toy.Get<Rigidbody>()->SetKinematic(true);
  MarkOnIsland(toy);
  return toy.Get<ObjectDrag>();
}

// Both open states are built here, so they show the same parts: the open lid in place of the
// closed one, and the cushion with what lies on it. The curve stretches the height of the open
// lid.
Clip OpenShell(float length, Curve lid) {
  return {.length = length,
          .tracks = {Shown("lid", false), Shown("lid-open"), {"lid-open", ScaleY, std::move(lid)}, Shown("Cushion")}};
}

// The "open" trigger leads from Calm to Opened, which lasts 8 seconds and then falls back to Calm.
// The lid starts at half height, overshoots to 1.12, rests at 1 from 0.4 to 7.7 seconds and sinks
// to 0.55 just before the closed lid returns.
StateMachine ShellMachine() {
  StateMachine machine = Alive(2.6f, {{"lid", Y, Sine(0.07f, 2.6f, 0.04f)}, {"lid", Angle, Sine(2, 2.6f, 0, 1, 0.3f)}});
  Clip opened = OpenShell(8, {{0, 0.5f}, {0.2f, 1.12f}, {0.4f, 1}, {7.7f, 1}, {8, 0.55f}});
  opened.events = {{0, "Opened"}};
  machine.State("Opened", opened);
  machine.Go("Calm", "Opened").OnTrigger("open").Blend(0);
  // A second "open" starts the 8 seconds again, so the shell stays open while someone keeps
  // asking.
  machine.Go("Opened", "Opened").OnTrigger("open");
  machine.Go("Opened", "Calm").Blend(0);
  Clip empty = OpenShell(3, Sine(0.04f, 3, 1));
  empty.loop = true;
  // No step leads in or out of this state. It is entered by Play when the pearl is dragged, and
  // from then on "open" changes nothing.
  machine.State("Pearl_IdleOpened", empty);
  return machine;
}

StateMachine OctopusMachine() {
  StateMachine machine = Alive(3, {{"body", ScaleY, Sine(0.025f, 3, 1, 2)},
                                   {"legs", ScaleX, Sine(0.04f, 3, 1, 1)},
                                   {"arm-left", Angle, Sine(12, 3, 0, 2)},
                                   {"arm-right", Angle, Sine(5, 3, 0, 1, 0.3f)}});
  // The right arm swings back to -26 degrees at 0.22 seconds and forward to 24 at 0.36. The "Toss"
  // event at 0.3 falls within the forward swing, so the gem leaves while the arm is moving up to
  // throw it.
  machine.OneShot("Toss",
                  WithEyesShut({.length = 1,
                                .tracks = {{"arm-right", Angle, {{0, 0}, {0.22f, -26}, {0.36f, 24}, {1, 0}}},
                                           {"arm-left", Angle, Sine(22, 1, 0, 3)},
                                           {"body", Y, {{0, 0}, {0.22f, -0.12f}, {0.45f, 0.25f}, {0.8f, 0}}}},
                                .events = {{0.3f, "Toss"}}}),
                  "Tap");
  return machine;
}

}  // namespace

// Two bubble streams share one place above the spines: a thin one that runs by itself, and a
// dense, fast one that is handed to the lift. The lift also gets the animator.
Object MakeUrchin() {
  const Object zone = MakeClearedZone("Urchin", 13);
  const Object urchin = AddActor(zone, "props/urchin", kOnTheSand, kOnTheFloor, kUrchinScale);
  const auto animator = AddBouncingAnimator(urchin, UrchinMachine(), 0.5f);
  SoundOn(animator, "Blow", "water/bubbles");
  TriggerOnTouch(animator, {{-1.7f, 0}, {1.7f, 2.7f}}, "toy/squeak");
  // Prewarmed, so the column of bubbles is already standing when the zone comes into view.
  AddBubbleStream(zone, 4, 1.8f, {0.2f, 0.45f})->prewarm = true;

  // The lift ends as the boat leaves the top of the box, so it makes one big hop.
  const auto lift = AddArea(zone, "Lift", {{-1, -5}, {1, 1.4f}}).Add<CollisionHedgehog>();
  lift->_value = {8, 62};
  lift->hedgehogAnimator = animator;
  lift->particles = {AddBubbleStream(zone, 90, 8, {0.3f, 0.95f})};

  // Takes the last toy of the list, so the order of RubberToys matters here, and the list must not
  // be empty.
  Instantiate(RubberToys().back(), zone);
  AddArea(zone, "Fizz", {{-1.5f, -1}, {1.5f, 0.3f}}).Add<ToyForce>()->_value = {0, 1.7f};
  AddBalloonBunch(zone, {2, 5.2f});
  return zone;
}

// The animator sits on the place, above both the drawing and the cushion, because its clips switch
// parts of both. Touching the shell and a boat coming near lead to the same KeepShellOpen.
void AddPearlShell(Object zone) {
  const Object place = zone.AddChild("PearlShell", kOnTheFloor);
  const Object shell = AddActor(place, "props/pearl-shell", Order::kZones);
  // The name must stay the one that OpenShell shows, or the pearl would never appear.
  const Object cushion = place.AddChild("Cushion", ArtPoint("props/pearl-shell", "pearl"));
  const auto pearl = AddTreasure(cushion, "big-pearl", cushion.Position2D());
  // Hidden from the start, as the shell begins closed and the Calm state has no track for the
  // cushion.
  cushion.SetActive(false);

  const auto animator = place.Add<Animator>(ShellMachine());
  // Keeps an emptied shell open when it is disabled and comes back, instead of starting again at
  // Calm.
  animator->keepStateOnDisable = true;
  SoundOn(animator, "Opened", "jingle/sparkle");
  animator->On("Opened", AddRisers(place, "particles/spark", 12, {0, 1.2f}), &ParticleSystem::Play);
  const auto controller = place.Add<PearlController>();
  controller->_transformPearlInnerPart = pearl->object;
  pearl->_onDrag.Add(animator, [animator] { animator->Play("Pearl_IdleOpened"); });

  AnswerTouch(shell, {{-1.7f, 0}, {1.7f, 2.2f}}, "water/bubble");
  shell.Get<Button>()->onPress.Add(controller, &PearlController::KeepShellOpen);
  const auto watch = AddArea(zone, "AboveTheShell", {{-4, -5}, {4, 1}}).Add<OnBoatDetected>();
  watch->_onBoatEnter.Add(controller, &PearlController::KeepShellOpen);
}

void AddOctopusKing(Object zone) {
  const Object octopus = AddActor(zone, "props/octopus-king", kOnTheSand, kOnTheFloor, kOctopusScale);
  // The gem's place is worked out in the world, through the scale of the octopus, because
  // AddTreasure sets a world position before it hangs the gem on the arm.
  const Vec2 raised = octopus.ToWorld(ArtPoint("props/octopus-king", "diamond"));
  const auto gem = AddTreasure(octopus.Part("arm-right"), "gem", raised);
  const auto diamond = gem->object.Add<OctopusDiamond>();
  gem->_onDrag.Add(diamond, &OctopusDiamond::Deactivate);

  const auto animator = octopus.Add<Animator>(OctopusMachine());
  TriggerOnTouch(animator, {{-2, 0}, {1.3f, 3.3f}}, "hero/giggle", "Tap");
  // The three answers to "Toss" are added in the order they need. The first asks whether the gem
  // is still inside the octopus, which would fail once SetParent has taken it off the arm. A gem
  // that has left already gets no throw.
  animator->On("Toss", gem, [gem, octopus] {
    if (gem->object.IsInside(octopus)) gem->rigid->velocity = kTreasureToss;
  });
  animator->On("Toss", diamond, &OctopusDiamond::SetParent, Object());
  // Ends the kinematic state from AddTreasure, so that the gem can fly and fall.
  animator->On("Toss", diamond, &OctopusDiamond::SetRigidBody2DIsKinematic, false);
}

}  // namespace boats
