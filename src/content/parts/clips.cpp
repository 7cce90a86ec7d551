/*
 * Builds the keyframed clips and tracks that many pictures share. The functions that shut eyes or
 * open a mouth take a clip by value, append tracks and return it, so calls can be nested, as
 * Blinking does around Loop.
 */
#include "content/parts/clips.h"

namespace boats {

using enum Property;

Clip Loop(float length, std::vector<Track> tracks) {
  return {.length = length, .loop = true, .tracks = std::move(tracks)};
}

Curve Turning(float degrees, float seconds) { return Curve::Linear({{0, 0}, {seconds, degrees}}); }

Track Shown(std::string part, bool shown) { return {std::move(part), Active, Curve::Constant(shown)}; }

// With a hop of 0.5 the picture peaks at 0.5 after 0.3 s, dips to -0.06 at 0.56 s and rests at 0
// by 0.7 s. The eyes reopen at 0.65 s, before the clip ends.
Clip Bounce(float hop) {
  const Clip bounce{.length = 0.7f,
                    .tracks = {{"", ScaleX, {{0, 1}, {0.08f, 1.15f}, {0.22f, 0.95f}, {0.4f, 1}}},
                               {"", ScaleY, {{0, 1}, {0.08f, 0.85f}, {0.22f, 1.08f}, {0.4f, 1}}},
                               {"", Y, {{0.06f, 0}, {0.3f, hop}, {0.56f, -0.12f * hop}, {0.7f, 0}}}}};
  return WithEyesShut(bounce, 0, 0.65f);
}

Clip WithEyesShut(Clip clip) {
  clip.tracks.insert(clip.tracks.end(), {Shown("eyes-open", false), Shown("eyes-closed")});
  return clip;
}

Clip WithEyesShut(Clip clip, float from, float to) {
  clip.tracks.push_back({"eyes-open", Active, OffBetween(from, to)});
  clip.tracks.push_back({"eyes-closed", Active, OnBetween(from, to)});
  return clip;
}

Clip WithMouthOpen(Clip clip) {
  clip.tracks.insert(clip.tracks.end(), {Shown("mouth", false), Shown("mouth-open")});
  return clip;
}

Clip WithMouthOpen(Clip clip, float from, float to) {
  clip.tracks.push_back({"mouth", Active, OffBetween(from, to)});
  clip.tracks.push_back({"mouth-open", Active, OnBetween(from, to)});
  return clip;
}

Track Blink(float time, float narrowest) {
  constexpr float kHalf = 0.07f;
  return {"eyes-open", ScaleY, {{time, 1}, {time + kHalf, narrowest}, {time + 2 * kHalf, 1}}};
}

// The eyes reopen at 1.14 s, so a loop should last longer than that.
Clip Blinking(float seconds) { return WithEyesShut(Loop(seconds, {}), 1, 1.14f); }

void AddBlinking(StateMachine& machine) {
  machine.NextLayer();
  machine.State("Blink", WithEyesShut(Loop(3.7f, {}), 3.3f, 3.43f));
  machine.NextLayer();
}

}  // namespace boats
