/*
 * Builds the state machine that animates a boat from its design. Six layers sit side by side:
 * pace, height, folding parts, blinking, the reaction to a tap, and water sound. MakeBoatMachine
 * adds them in turn, while the helpers turn the design's moving and folding parts into clip
 * tracks. Flags such as kMoving and kAir then pick the states, and one flag can drive several
 * layers: kAir switches both height and folding.
 */
#include "content/boats/boat_animations.h"

#include "content/parts/clips.h"

namespace boats {
namespace {

using namespace BoatAnimator;
using enum Property;

struct Pace {
  float cycle;     // Seconds.
  float strength;  // Scales every part's `amount`.
  float direction = 1;
};

constexpr Pace kIdlePace{3, 0.6f};
constexpr Pace kSlowPace{1.6f, 0.9f};
constexpr Pace kFastPace{0.9f, 1.2f};
constexpr Pace kReversePace{1, 1.1f, -1};
constexpr float kPaceBlend = 0.2f;
constexpr float kFoldSeconds = 0.3f;

void AddMotion(Clip& clip, const MovingPart& moving, Pace pace) {
  const float amount = moving.amount * pace.strength;
  const auto add = [&](Property property, Curve curve) { clip.tracks.push_back({moving.part, property, curve}); };
  const auto wave = [&](float amplitude, float center = 0, float lag = 0) {
    return Sine(amplitude, pace.cycle, center, moving.beats, moving.phase + lag);
  };
  switch (moving.motion) {
    // With a whole number of beats the part ends each cycle where it began, so the loop shows no
    // jump: 2 beats make -720 degrees, and +720 at the reverse pace.
    case Motion::Spin: add(Angle, Turning(-360 * pace.direction * static_cast<float>(moving.beats), pace.cycle)); break;
    // Running the scale between 1 and -1 looks like a turn in depth. `amount` is not used, so the
    // pace changes only the speed.
    case Motion::Screw: add(ScaleY, wave(1, 0, 0.25f)); break;
    case Motion::Rotor: add(ScaleX, wave(1, 0, 0.25f)); break;
    case Motion::Flutter:
      add(Angle, wave(amount));
      // Centred on the direction, so reversing mirrors the part: 0.9 to 1.1 forward, -1.1 to -0.9
      // in reverse.
      add(ScaleX, wave(0.1f, pace.direction, 0.25f));
      break;
    case Motion::Swing: add(Angle, wave(amount)); break;
    case Motion::Bob: add(Y, wave(amount)); break;
    case Motion::Pulse: add(Scale, wave(amount, 1)); break;
    case Motion::Flame:
      // In reverse the width centres on the idle 0.6, although that pace's strength is 1.1.
      add(ScaleX, wave(amount, pace.direction > 0 ? pace.strength : kIdlePace.strength));
      // True for the slow, fast and reverse paces; the idle clip gets no such track.
      if (pace.strength > kIdlePace.strength) clip.tracks.push_back(Shown(moving.part));
      break;
    // These do not follow the pace: FlightClip moves the Flap parts and JoyClip the Toot parts.
    case Motion::Flap:
    case Motion::Toot: break;
  }
}

Clip PaceClip(const BoatDesign& design, Pace pace) {
  Clip clip{.length = pace.cycle, .loop = true};
  for (const MovingPart& moving : design.parts) AddMotion(clip, moving, pace);
  return clip;
}

void AddPaceLayer(StateMachine& machine, const BoatDesign& design) {
  machine.State("Idle", PaceClip(design, kIdlePace));
  machine.State("Slow", PaceClip(design, kSlowPace));
  machine.State("Fast", WithMouthOpen(PaceClip(design, kFastPace)));
  machine.State("Reverse", PaceClip(design, kReversePace));
  machine.GoFromAny("Fast").If(kFast).Blend(kPaceBlend);
  machine.GoFromAny("Reverse").If(kReverse).Blend(kPaceBlend);
  machine.GoFromAny("Slow").If(kLow).Blend(kPaceBlend);
  machine.GoFromAny("Slow").If(kMoving).IfNot(kFast).IfNot(kReverse).Blend(kPaceBlend);
  // kLow alone leads to Slow, so Idle has to rule it out as well, or both would match at once.
  machine.GoFromAny("Idle").IfNot(kMoving).IfNot(kLow).Blend(kPaceBlend);
}

Clip FlightClip(const BoatDesign& design, float wingBeat, float stretch) {
  // The height is divided by what the width is multiplied by, so a stretch of 1.03 goes with a
  // height of about 0.97 and the area stays the same.
  Clip clip = WithMouthOpen(
      Loop(wingBeat, {{"", ScaleX, Curve::Constant(stretch)}, {"", ScaleY, Curve::Constant(1 / stretch)}}));
  for (const MovingPart& moving : design.parts) {
    if (moving.motion == Motion::Flap) clip.tracks.push_back({moving.part, Angle, Sine(moving.amount, wingBeat)});
  }
  return clip;
}

void AddHeightLayer(StateMachine& machine, const BoatDesign& design) {
  machine.State("Afloat");
  machine.State("Air", FlightClip(design, 0.6f, 1));
  machine.State("AirFast", FlightClip(design, 0.35f, 1.03f));
  machine.State("Bottom", Loop(2, {{"eyes-open", Scale, Sine(0.03f, 2, 1.1f)}}));
  // Air and AirFast are told apart by kAirFast, so with kAir on exactly one of the two matches.
  machine.GoFromAny("AirFast").If(kAir).If(kAirFast);
  machine.GoFromAny("Air").If(kAir).IfNot(kAirFast);
  machine.GoFromAny("Bottom").If(kBottom);
  machine.GoFromAny("Afloat").IfNot(kAir).IfNot(kBottom);
}

// The blend between two of these shrinks one set of parts and grows the other.
Clip ShapeClip(const FoldingParts& folding, bool flying, bool walking) {
  constexpr float kFoldedScale = 0.01f;
  Clip clip{.length = 2 * kFoldSeconds};
  const auto add = [&](const std::vector<std::string>& parts, bool out) {
    for (const std::string& part : parts) {
      clip.tracks.push_back({part, Scale, Curve::Constant(out ? 1 : kFoldedScale)});
      // Parts being folded stay active for the 0.3 seconds that the blend into this state takes,
      // so they are seen shrinking before they vanish.
      clip.tracks.push_back({part, Active, out ? Curve::Constant(1) : OnBetween(0, kFoldSeconds)});
    }
    // A shape with nothing to unfold sends no event, so Folded never does.
    if (out && !parts.empty()) clip.events.push_back({0, kUnfoldEvent});
  };
  add(folding.inAir, flying);
  add(folding.onBottom, walking);
  return clip;
}

void AddFoldingLayer(StateMachine& machine, const FoldingParts& folding) {
  machine.State("Folded", ShapeClip(folding, false, false));
  machine.State("Flier", ShapeClip(folding, true, false));
  machine.State("Walker", ShapeClip(folding, false, true));
  machine.GoFromAny("Flier").If(kAir).Blend(kFoldSeconds);
  machine.GoFromAny("Walker").If(kBottom).Blend(kFoldSeconds);
  machine.GoFromAny("Folded").IfNot(kAir).IfNot(kBottom).Blend(kFoldSeconds);
}

// Uneven pauses, and one double blink.
Clip BlinkClip() {
  constexpr float kBlinkSeconds = 0.12f;
  std::vector<Curve::Key> open{{0, 1}};
  std::vector<Curve::Key> closed{{0, 0}};
  // 6.6 and 6.9 make the double blink: the eyes reopen at 6.72 and shut again 0.18 seconds later.
  for (const float time : {2.4f, 6.6f, 6.9f, 10.f}) {
    open.insert(open.end(), {{time, 0}, {time + kBlinkSeconds, 1}});
    // Mirrors `open` key for key, so one set of eyes goes on at the moment the other goes off.
    closed.insert(closed.end(), {{time, 1}, {time + kBlinkSeconds, 0}});
  }
  return Loop(11, {{"eyes-open", Active, Curve(open, Curve::Shape::Steps)},
                   {"eyes-closed", Active, Curve(closed, Curve::Shape::Steps)}});
}

Clip JoyClip(const BoatDesign& design) {
  Clip clip{.length = 0.7f,
            .tracks = {{"", ScaleX, {{0, 1}, {0.08f, 1.08f}, {0.2f, 0.97f}, {0.35f, 1}}},
                       {"", ScaleY, {{0, 1}, {0.08f, 0.9f}, {0.2f, 1.05f}, {0.35f, 1}}}}};

  // Returns to 1 just as the clip ends, so a tooting part finishes at its normal size.
  const Curve swell{{0, 1}, {0.1f, 1.3f}, {0.25f, 1.05f}, {0.4f, 1.25f}, {clip.length, 1}};
  for (const MovingPart& moving : design.parts) {
    if (moving.motion == Motion::Toot) clip.tracks.push_back({moving.part, Scale, swell});
  }
  return WithEyesShut(WithMouthOpen(clip), 0, clip.length);
}

void AddWaterSoundLayer(StateMachine& machine) {
  machine.State("Silent");
  machine.State("Lapping", {.tracks = {Shown(kWaterSoundPart)}});
  // The two transitions test the same flag in opposite ways, so the sound follows kNoSound in both
  // directions.
  machine.Go("Silent", "Lapping").IfNot(kNoSound);
  machine.Go("Lapping", "Silent").If(kNoSound);
}

}  // namespace

StateMachine MakeBoatMachine(const BoatDesign& design) {
  StateMachine machine;
  AddPaceLayer(machine, design);
  // What is added after this call belongs to the next layer, so each layer's states and
  // transitions must all be in place before it.
  machine.NextLayer();
  AddHeightLayer(machine, design);
  machine.NextLayer();
  AddFoldingLayer(machine, design.folding);
  machine.NextLayer();
  machine.State("Blinking", BlinkClip());
  machine.NextLayer();
  machine.State("Calm");
  machine.OneShot("Joy", JoyClip(design), kTapTrigger);
  machine.NextLayer();
  AddWaterSoundLayer(machine);
  return machine;
}

}  // namespace boats
