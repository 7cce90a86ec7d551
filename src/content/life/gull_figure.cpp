/*
 * Supplies the gull's three looping clips and a ready figure that switches among them by bools.
 * Flight and landing are the same wing beat with other numbers, while the perched clip is keyed by
 * hand.
 */
#include "content/life/gull_figure.h"

#include "content/parts/clips.h"
#include "content/parts/pictures.h"
#include "engine/animation/animator.h"
#include "engine/render/rig.h"

namespace boats {
namespace {

using enum Property;

// The wing scale swings by 0.85 around 0.2, from 1.05 to -0.65, so the wings turn over below the
// body. The far wing runs slightly out of phase with the near one.
Clip WingBeat(float seconds, float pitch, float legAngle) {
  return Loop(seconds, {Shown("wing-folded", false),
                        Shown("wing-front"),
                        Shown("wing-back"),
                        {"body", Angle, Curve::Constant(pitch)},
                        {"legs", Angle, Curve::Constant(legAngle)},
                        {"wing-front", ScaleY, Sine(0.85f, seconds, 0.2f)},
                        {"wing-back", ScaleY, Sine(0.85f, seconds, 0.2f, 1, 0.04f)},
                        {"body", Y, Sine(0.04f, seconds, 0, 1, 0.5f)},
                        {"tail", Angle, Sine(8, seconds)}});
}

StateMachine GullStates() {
  StateMachine machine;
  machine.State("Flight", GullFlight());
  machine.State("Landing", GullLanding());
  machine.State("Idle", GullPerched());
  // Each bool is the word "state" plus the state's name, such as "stateLanding", so renaming a
  // state renames its bool for callers too. The loop variable has to be a std::string for the
  // joining to work.
  for (const std::string state : {"Flight", "Landing", "Idle"}) machine.GoFromAny(state).If("state" + state);
  return machine;
}

}  // namespace

Clip GullFlight() { return WingBeat(0.57f, -14, -55); }
Clip GullLanding() { return WingBeat(0.22f, 14, 25); }

// It calls as it arrives, looks about and blinks.
Clip GullPerched() {
  constexpr float kSeconds = 3.2f, kCall = 0.5f, kBlink = 1.9f;
  // Each track ends on the value it began with, so the repeat is seamless. The mouth is open from
  // 0 to 0.5 seconds while the head is raised, and the eyes are shut from 1.9 to 2.02.
  const Clip perched = Loop(
      kSeconds, {{"body", ScaleY, {{0, 1}, {0.1f, 0.88f}, {0.3f, 1.04f}, {0.5f, 1}, {1.8f, 1.03f}, {kSeconds, 1}}},
                 {"head", Angle, {{0, 0}, {0.15f, 14}, {kCall, 10}, {1, -7}, {1.7f, -7}, {2.2f, 5}, {kSeconds, 0}}},
                 {"tail", Angle, Sine(9, kSeconds, 0, 3)}});
  return WithEyesShut(WithMouthOpen(perched, 0, kCall), kBlink, kBlink + 0.12f);
}

Object MakeGullFigure(Object parent, int order) {
  const Object gull = AddActor(parent, "birds/gull", order);
  gull.Add<Animator>(GullStates())->randomPhase = true;
  return gull;
}

}  // namespace boats
