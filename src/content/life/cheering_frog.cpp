/*
 * Builds a floating frog whose mood hangs on a single bool. A detector on an area around the frog
 * is given the frog's animator, the name of that bool and the star particles, and the state
 * machine swings between waiting and cheering as the bool changes.
 */
#include "content/life/cheering_frog.h"

#include "content/parts/clips.h"
#include "content/ride/world_layout.h"
#include "content/zones/zone_parts.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/rig.h"
#include "engine/render/tint.h"
#include "ride/boat/boat_switches.h"

namespace boats {
namespace {

using enum Property;

// Shared by the detector and both transitions, which have to use the same name to meet.
constexpr const char* kBoatNear = "BoatNear";
// Reaches 6 to the left of the frog but only 2 to the right; its width of 8 is also the zone's.
constexpr Rect kCheeringArea{{-6, -2}, {2, 5}};

StateMachine FrogMachine() {
  const Clip waiting = Loop(3, {{"", Y, Sine(0.07f, 3)},
                                {"", Angle, Sine(3, 3, 0, 1, 0.25f)},
                                {"arm-left", Angle, Sine(5, 3, 14)},
                                {"arm-right", Angle, Sine(5, 3, -14)}});
  // The hop swings by 0.09 around 0.09, so the frog moves between 0 and 0.18 and never sinks below
  // its resting height.
  const Clip cheering = Loop(0.5f, {{"", Angle, Sine(4, 0.5f)},
                                    {"frog", Y, Sine(0.09f, 0.5f, 0.09f)},
                                    {"arm-left", Angle, Sine(20, 0.5f, 4)},
                                    {"arm-right", Angle, Sine(20, 0.5f, -4)}});
  StateMachine machine;
  machine.State("Waiting", WithEyesShut(waiting, 2, 2.12f));
  machine.State("Cheering", WithEyesShut(cheering));
  machine.Go("Waiting", "Cheering").If(kBoatNear);
  machine.Go("Cheering", "Waiting").IfNot(kBoatNear);
  return machine;
}

Handle<ParticleSystem> AddStars(Object parent) {
  const auto stars = AddParticles(parent, "particles/spark", {0, 1.2f}, Order::kZones - 1);
  // With a life of 1.2 seconds, about 17 stars are in the air once the flow is steady.
  stars->rateOverTime = 14;
  stars->spread = 50;
  stars->startLifetime = 1.2f;
  stars->startSpeed = {5, 7};
  stars->startSize = {0.3f, 0.55f};
  stars->spin = {-200, 200};
  stars->gravity = 0.7f;
  return stars;
}

Object MakeCheeringFrog() {
  const Object root = MakeZone("CheeringFrog", kCheeringArea.Width());
  SetNightTint(root, NightTint::Actor);
  const Object area = AddArea(root, "Area", kCheeringArea);
  AddGreeting(area, "hero/yay");
  const auto detector = area.Add<BoatCollisionDetector>();
  detector->_animator = MakeRig(root, "boats/fans/frog", Order::kZones).Add<Animator>(FrogMachine());
  detector->parameterName = kBoatNear;
  detector->_particles = {AddStars(root)};
  return root;
}

}  // namespace

Template CheeringFrog() { return {"CheeringFrog", MakeCheeringFrog}; }

}  // namespace boats
