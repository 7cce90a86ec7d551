/*
 * Builds the small flying animals in two ways. Songbirds and butterflies follow a closed path over
 * their zone, and a tap sends them through a loop on top of that flight. The flock is made by a
 * goal object from templates, one for each songbird drawing, and waits with its animators off
 * until the boat enters its area. Both share the same winged figure, which beats its wings in a
 * loop and bounces when tapped.
 */
#include "content/life/flyers.h"

#include "content/life/life_parts.h"
#include "content/parts/clips.h"
#include "content/parts/pictures.h"
#include "content/parts/playful.h"
#include "content/ride/world_layout.h"
#include "content/zones/zone_parts.h"
#include "engine/physics/collider.h"
#include "engine/render/rig.h"
#include "ride/birds/flying_objects.h"
#include "ride/birds/island_bird.h"
#include "ride/birds/path_flyers.h"
#include "ride/scenery/step_smoother.h"

namespace boats {
namespace {

using enum Property;

struct Species {
  std::vector<std::string> drawings;
  std::string_view sound;
  float scale;
  // For the songbird, 0.2 gives a swing of 0.8, from 1 down to -0.6; the negative part turns the
  // wing over, below the body. The butterfly's 0.72 stays between 1 and 0.44, so its wings only
  // narrow.
  float wingMiddle;  // The wings beat between their drawn height and as far below this share of it.
};

const Species kSongbird{
    {"birds/songbird-red", "birds/songbird-yellow", "birds/songbird-violet"}, "island/chirp", 0.95f, 0.2f};
const Species kButterfly{{"birds/butterfly-orange", "birds/butterfly-pink"}, "jingle/sparkle", 1.1f, 0.72f};

constexpr int kOrder = Order::kZones - 3;
// The first bird leads at the origin and the others trail up to 3.4 to its left, above and below
// its line.
constexpr Vec2 kFormation[] = {{0, 0}, {-1.4f, 0.75f}, {-1.7f, -0.6f}, {-3, 1.3f}, {-3.4f, -0.9f}};

Handle<Animator> AddWingedFigure(Object parent, const Species& species, const std::string& drawing) {
  constexpr float kLoop = 2.4f;
  // A whole number of beats, like the two bobs of the body, brings each part back to its start
  // when the loop ends; a fraction would show as a jerk every 2.4 seconds.
  constexpr int kBeats = 7;
  const Object rig = AddActor(parent, drawing, kOrder, {}, species.scale);
  const float reach = 1 - species.wingMiddle;
  return AddIdleAndJump(rig,
                        Loop(kLoop, {{"wing-front", ScaleY, Sine(reach, kLoop, species.wingMiddle, kBeats)},
                                     {"wing-back", ScaleY, Sine(reach, kLoop, species.wingMiddle, kBeats, 0.06f)},
                                     {"tail", Angle, Sine(9, kLoop, 0, kBeats)},
                                     {"", Y, Sine(0.12f, kLoop, 0, 2)},
                                     Blink()}),
                        Bounce(0.5f));
}

Handle<Button> AddTickle(Object holder, const Species& species, const std::string& drawing) {
  const auto figure = AddWingedFigure(holder, species, drawing);
  // Reads the holder's scale at this moment, so a caller that scales the holder has to do so
  // first.
  const auto tap = AddTapArea(holder, TapBox(drawing, holder.LocalScale().y), species.sound);
  tap->onPress.Add(figure, &Animator::SetTrigger, "Jump");
  return tap;
}

StateMachine LoopTheLoop() {
  constexpr float kSeconds = 1, kRadius = 0.8f;
  StateMachine machine;
  // X swings by 0.8 around 0, and Y by 0.8 around 0.8 at a shifted phase, so the two together draw
  // a circle between heights 0 and 1.6 while the figure turns once. The closing event has to keep
  // the name that AddFlyer listens for.
  machine.State("Loop", {.length = kSeconds,
                         .tracks = {{"", Angle, Turning(360, kSeconds)},
                                    {"", X, Sine(kRadius, kSeconds)},
                                    {"", Y, Sine(kRadius, kSeconds, kRadius, 1, 0.75f)}},
                         .events = {{kSeconds, "ResetFlying"}}});
  return machine;
}

// `path` is measured from the zone's waterline, and starts where the flyer does.
template <class Flight>
Handle<Flight> AddFlyer(Object zone, const Species& species, const std::string& drawing, std::vector<Vec3> path) {
  const Object flyer = AddInhabitant(zone, "Flyer");
  flyer.SetLocalPosition(path.front());
  // Flight moves the outer object and the stunt moves this child, so the loop is added to the path
  // and neither overwrites the other. The figure's own animator sits one level deeper, and its
  // wings keep beating.
  const Object acrobat = flyer.AddChild("Acrobat");
  const auto tap = AddTickle(acrobat, species, drawing);
  const auto stunt = acrobat.Add<Animator>(LoopTheLoop());
  // Off until the first tap, or the bird would start looping as soon as it is made.
  stunt->SetEnabled(false);
  const auto flying = flyer.Add<FlyingObjects>();
  flying->_secondaryAnimator = stunt;
  // The collider comes with the tap area, so AddTickle has to run before this line.
  flying->_triggerCollider = acrobat.Get<Collider>();
  tap->onPress.Add(stunt, &Component::SetEnabled, true);
  // With the collider off, further taps miss the bird during its stunt. The event at the end of
  // the loop calls ResetFlying on the component that holds both the animator and the collider.
  tap->onPress.Add(flying->_triggerCollider, &Component::SetEnabled, false);
  stunt->On("ResetFlying", flying, &FlyingObjects::ResetFlying);

  const auto flight = flyer.Add<Flight>();
  flight->paths = std::move(path);
  flight->isClosed = true;
  return flight;
}

Object MakeCirclingBird(const std::string& drawing) {
  const Object zone = MakeZone("Songbird", 0);
  const auto flight = AddFlyer<FlyBird>(
      zone, kSongbird, drawing, {{0, 5.2f, 0}, {4.5f, 6, 0}, {5, 5, 0}, {0, 5.6f, 0}, {-4.5f, 6.2f, 0}, {-5, 4.8f, 0}});
  flight->timeTween = Random::Range(8.f, 11.f);
  flight->useDelayBetweenLoops = true;
  flight->delayBetweenLoops = 0.8f;
  return zone;
}

Object MakeButterflies() {
  const Object zone = MakeZone("Butterflies", 0);
  float side = 1;
  for (const std::string& drawing : kButterfly.drawings) {
    std::vector<Vec3> path = {{-1, 3.4f, 0}, {1, 3, 0},  {2.8f, 3.6f, 0}, {2.2f, 4.6f, 0},
                              {0, 4.2f, 0},  {-2, 5, 0}, {-3.2f, 4.1f, 0}};
    // Mirrors the path for every other butterfly: the first starts at x = -1 and flies right, the
    // second starts at 1 and flies left.
    for (Vec3& point : path) point.x *= side;
    const auto flight = AddFlyer<FlyButterfly>(zone, kButterfly, drawing, std::move(path));
    flight->timeTween = Random::Range(9.f, 13.f);
    flight->loop = Tween::kForever;
    side = -side;
  }
  return zone;
}

Object MakeFlockOf(const std::string& drawing) {
  const Object object = Object::Create("Birds");
  const Object formation = object.AddChild("Formation");
  object.Add<StepSmoother>(formation);
  const auto flock = object.Add<IslandBirdMove>();
  flock->movementSpeed = 6.5f;  // Slower than the boat, which so has them in view for long.
  flock->_hideDuration = 9;
  for (const Vec2& place : kFormation) {
    const Object bird = formation.AddChild("Bird", place);
    bird.SetLocalScale(0.8f);
    AddTickle(bird, kSongbird, drawing);
    // Finds the animator that AddTickle has just put below the bird, so the order of these lines
    // matters.
    flock->Animators.push_back(bird.GetInChildren<Animator>());
    flock->Animators.back()->SetEnabled(false);
  }
  // Wider than any view, so that nobody sees them wait.
  const Object area = AddArea(object, "Start", {{-22, -15}, {22, 15}});
  // Switching the area off makes the start happen once. The lambda keeps its own copies of both
  // handles, because the locals are gone when the boat arrives.
  area.Add<OnBoatDetected>()->_onBoatEnter.Add(flock, [flock, area] {
    flock->isFly = true;
    area.SetActive(false);
  });
  return object;
}

Object MakeFlock() {
  const Object zone = MakeZone("Flock", 110);
  const Object goal = AddInhabitant(zone, "Goal");
  goal.SetLocalPosition(Vec2(0, 5.4f));
  goal.Add<FlyingObjects>();
  const auto birds = goal.Add<IslandBird>();
  // The reference points into the file's constant species, so it outlives this function and serves
  // whenever a flock is made.
  for (const std::string& drawing : kSongbird.drawings)
    birds->_flocks.push_back({"Birds", [&drawing] { return MakeFlockOf(drawing); }});
  return zone;
}

}  // namespace

std::vector<Template> Flyers() {
  // The drawing is picked inside the maker, so each songbird draws its own colour instead of
  // sharing one choice.
  return {{"Songbird", [] { return MakeCirclingBird(GetRandomElement(kSongbird.drawings)); }},
          {"Butterflies", MakeButterflies}};
}

Template Flock() { return {"Flock", MakeFlock}; }

}  // namespace boats
