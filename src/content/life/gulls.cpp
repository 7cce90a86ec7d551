/*
 * Builds the gulls that land and take off, and the places they land on. One state machine serves
 * the gulls of the boat, the buoy and the open water; a flag decides which value of the shared
 * bool means landing. The buoy and the water zones each hold a spawner with a gull template and a
 * list of targets, and the gulls get their triggers and sounds here. The boat's gull has no
 * lookout and is made directly.
 */
#include "content/life/gulls.h"

#include "content/boats/boat_model.h"
#include "content/life/gull_figure.h"
#include "content/life/life_parts.h"
#include "content/parts/clips.h"
#include "content/parts/pictures.h"
#include "content/parts/playful.h"
#include "content/ride/world_layout.h"
#include "content/sound/sounds.h"
#include "content/zones/zone_parts.h"
#include "engine/physics/physics.h"
#include "engine/render/rig.h"
#include "ride/birds/bird_flying.h"
#include "ride/birds/flying_objects.h"
#include "ride/birds/gull_spawner.h"
#include "ride/birds/perched_gulls.h"
#include "ride/scenery/idle_motion.h"
#include "ride/sea/buoy.h"

namespace boats {
namespace {

using enum Property;

constexpr const char* kGull = "birds/gull";
constexpr const char* kBuoy = "sights/bell-buoy";
constexpr const char* kCry = "birds/squeak";
constexpr const char* kArrival = "Arrives";
constexpr float kGullScale = 0.75f;
constexpr float kAboveAnyView = 20;
// Gulls set out this far from the camera's band, so that they land as the boat comes up.
constexpr float kLandingLead = 22;
// At this offset the box of a mirrored gull covers the same stretch.
constexpr Vec2 kLookoutOffset{-20.f / 3, -kAboveAnyView / 2};
// The height has to cover a gull waiting far up. Around a gull 20 above the water, a box 50 high
// and shifted 10 down reaches from 15 below the water to 35 above it.
constexpr Vec2 kLookout{40, 50};

// The bool has the value `sitting` from the start of the landing until the gull leaves.
StateMachine GullMachine(bool sitting) {
  StateMachine machine;
  machine.State("Flight", GullFlight());
  machine.State("Landing", GullLanding());
  machine.State(BirdSit::_gullIdle, GullPerched());
  // A short state of its own, because an event in the looping landing or perched clip would fire
  // again on every round. Passing through here announces the arrival once per landing.
  machine.State("Touchdown", {.length = 0.05f, .events = {{0, kArrival}}});
  // With sitting true, the gull lands when the bool turns true and leaves when it turns false.
  // With sitting false it is the other way round: the gull comes down while the bool is false, and
  // true sends it off.
  machine.Go("Flight", "Landing").IfEquals(PerchedGull::_isBoatDetected, sitting);
  for (const char* state : {"Landing", BirdSit::_gullIdle})
    machine.Go(state, "Flight").IfEquals(PerchedGull::_isBoatDetected, !sitting);
  // Four beats of 0.22 seconds make the landing last about 0.88 seconds.
  machine.Go("Landing", "Touchdown").AtEnd(4);
  machine.Go("Touchdown", BirdSit::_gullIdle);
  return machine;
}

// A tap on the new object's picture calls the bird's BirdClick.
template <class Bird>
Handle<Bird> MakeGull(std::string name, int order, bool sitting) {
  const Object gull = Object::Create(std::move(name));
  SetNightTint(gull, NightTint::Actor);
  const Object picture = MakeRig(gull, kGull, order);
  // The tap area below is added to this scaled picture, so its box is worked out with the same
  // scale; change the two together.
  picture.SetLocalScale(kGullScale);
  gull.Add<Animator>(GullMachine(sitting))->randomPhase = true;
  const auto bird = gull.Add<Bird>();
  bird->_birdFlyAwaySound = AudioClip::Find("birds/flight");
  AddTapArea(picture, TapBox(kGull, kGullScale), kCry)->onPress.Add(bird, &Bird::BirdClick);
  return bird;
}

// Returns what tells of the boat in its box.
Handle<OnBoatDetected> AddLookout(Handle<PerchedGull> gull, Vec2 size, Vec2 offset) {
  gull->_birdArriveSound = AudioClip::Find("birds/landing");
  // Reacts to the event of the touchdown state, so the sound comes when the gull settles and not
  // when the boat is noticed.
  gull->object.Get<Animator>()->On(kArrival, gull, &PerchedGull::BirdArrivesPlaySound);
  AddBoxTrigger(gull->object, size, offset);
  return gull->object.Add<OnBoatDetected>();
}

Object MakeBuoyGull() {
  const auto gull = MakeGull<BirdSit>("BuoyGull", Order::kZones + 1, true);
  AddLookout(gull, kLookout, kLookoutOffset)->_onBoatEnter.Add(gull, &BirdSit::FlyToBuoy);
  return gull->object;
}

Object MakeWaterGull() {
  const auto gull = MakeGull<GullOnWaterController>("WaterGull", Order::kZones + 1, false);
  // The small box makes the boat's touch count as a tap: both call the same handler.
  AddLookout(gull, {2, 1}, {})->_onBoatEnter.Add(gull, &PerchedGull::BirdClick);
  const auto drops = gull->_bubblesPS = AddParticles(gull->object, "water/drop", {0, 0.3f}, Order::kZones + 1);
  drops->spread = 100;
  drops->startSpeed = {2, 4.5f};
  drops->startSize = {0.15f, 0.3f};
  drops->gravity = 1;
  return gull->object;
}

template <class Spawner>
Handle<Spawner> AddSpawner(Object zone, Template gull) {
  const auto spawner = AddSleeper(zone, "Gulls").Add<Spawner>();
  spawner->_birds = {std::move(gull)};
  // The gulls' starting height, out of sight above the view.
  spawner->yOffset = kAboveAnyView;
  return spawner;
}

Clip Ringing() {
  // Takes the tracks of a bounce with no height, then sets a longer length to fit the bell, whose
  // swings die away from 38 degrees through -32, 22, -13 and 6 to rest.
  Clip clip = Bounce(0);
  clip.length = 1.6f;
  clip.tracks.push_back(
      {"bell", Angle, {{0, 0}, {0.12f, 38}, {0.4f, -32}, {0.7f, 22}, {1, -13}, {1.3f, 6}, {1.6f, 0}}});
  return clip;
}

Object MakeBellBuoy() {
  constexpr float kRock = 2.4f;
  // The zone reaches 22 to each side, so there is time for gulls to come down before the boat is
  // alongside.
  const Object zone = MakeZone("BellBuoy", 2 * kLandingLead);
  const Object buoy = zone.AddChild("Buoy");
  buoy.Add<Rigidbody>()->type = BodyType::Kinematic;
  AddBoxTrigger(buoy, {1.6f, 3}, {0, 0.8f});
  buoy.Add<Buoy>();
  AddSound(buoy, "boat/bell");
  buoy.Add<BuoySound>();

  const Object rocker = buoy.AddChild("Rocker");
  // The bell's idle swing uses the same period, so bell and buoy stay in step.
  rocker.Add<IdleMotion>(Idle{.sway = 4, .bob = 0.08f, .period = kRock});
  const Object picture = AddActor(rocker, kBuoy, Order::kZones);
  const auto animator = AddIdleAndJump(picture, Loop(kRock, {{"bell", Angle, Sine(7, kRock)}, Blink()}), Ringing());
  AddTapArea(picture, {{-1, -0.6f}, {1, 1.7f}}, "boat/bell")->onPress.Add(animator, &Animator::SetTrigger, "Jump");
  // The boat sets off the same ringing clip as a finger on the picture.
  buoy.Add<OnBoatDetected>()->_onBoatEnter.Add(animator, &Animator::SetTrigger, "Jump");

  const auto gulls = AddSpawner<BirdToBuoy>(zone, {"BuoyGull", MakeBuoyGull});
  for (const char* perch : {"left", "top", "right"})
    gulls->_target.push_back(rocker.AddChild("Perch", ArtPoint(kBuoy, perch)));
  return zone;
}

Object MakeGullWaters() {
  constexpr float kDraught = 0.2f;
  const Object zone = MakeZone("GullWaters", 2 * kLandingLead);
  const auto gulls = AddSpawner<GullsOnWaterPooler>(zone, {"WaterGull", MakeWaterGull});
  gulls->object.Add<FlyingObjects>();
  for (const float x : {-4.f, -2.f, 0.f, 2.f, 4.f}) {
    // Slightly under the waterline, so that a gull with its origin under its feet sits in the
    // water and not on top of it.
    const Object place = gulls->object.AddChild("Place", {x, -kDraught});
    place.Add<IdleMotion>(Idle{.sway = 4, .bob = 0.07f, .period = 2.4f});
    gulls->_target.push_back(place);
  }
  return zone;
}

}  // namespace

Object MakeBoatGull() {
  const Object gull = MakeGull<BirdFlying>("BoatGull", kBeforeBoatOrder, true)->object;
  // Waits above the view from the start, so it is not seen before it is called down.
  SetPositionY(gull, kAboveAnyView);
  // This gull does not go through AddLookout, so its arrival sound has to be tied to the touchdown
  // event here.
  SoundOn(gull.Get<Animator>(), kArrival, kCry);
  return gull;
}

Template BellBuoy() { return {"BellBuoy", MakeBellBuoy}; }
Template GullWaters() { return {"GullWaters", MakeGullWaters}; }

}  // namespace boats
