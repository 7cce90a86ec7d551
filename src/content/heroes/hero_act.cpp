/*
 * Turns an act, written as whole poses and faces at certain times, into a clip with one track per
 * part and property. ToClip first completes the poses so that they span the act, then sends them
 * through the table of levers, which says how each field of a pose moves the drawing. Faces become
 * tracks that switch parts on and off, and each extra gets its own short appearance. Several
 * levers may drive the same property, as `lean` and `stride` do with the legs' angle, so a clip
 * can hold two tracks for it.
 */
#include "content/heroes/hero_act.h"

namespace boats {
namespace {

// What a field of the pose does to a part: its track is `rest + factor * field`.
struct Lever {
  // A pointer to the member, so that one loop can read whichever field the row names.
  float HeroPose::*field;
  const char* part;
  Property property;
  float factor = 1;
  float rest = 0;
  // Counts values below 0 as 0, for effects that belong to a raised arm and not to one crossing
  // the chest.
  bool upwardsOnly = false;
};

// A stretch of 0.1 gives ScaleY 1.1 and ScaleX 1 - 0.07 = 0.93, so the figure thins as it grows. A
// frontArm of 100 gives an angle of -82, a scale of 1.18 and an X of -0.05.
constexpr Lever kLevers[] = {
    {&HeroPose::lift, "Figure", Property::Y},
    {&HeroPose::stretch, "Figure", Property::ScaleY, 1, 1},
    {&HeroPose::stretch, "Figure", Property::ScaleX, -0.7f, 1},
    {&HeroPose::lean, "body", Property::Angle},
    {&HeroPose::lean, "leg-front", Property::Angle, -1},
    {&HeroPose::lean, "leg-back", Property::Angle, -1},
    {&HeroPose::nod, "head", Property::Angle},
    {&HeroPose::look, "Face", Property::X, 0.07f},
    {&HeroPose::look, "Gaze", Property::X, 0.025f},
    {&HeroPose::lookUp, "Face", Property::Y, 0.045f},
    {&HeroPose::lookUp, "Gaze", Property::Y, 0.02f},
    {&HeroPose::frontArm, "arm-front", Property::Angle, -0.82f},
    {&HeroPose::backArm, "arm-back", Property::Angle, 0.82f},
    // A raised arm reaches out, or its paw would be lost against the big head.
    {&HeroPose::frontArm, "arm-front", Property::Scale, 0.0018f, 1, true},
    {&HeroPose::backArm, "arm-back", Property::Scale, 0.0018f, 1, true},
    {&HeroPose::frontArm, "arm-front", Property::X, -0.0005f, 0, true},
    {&HeroPose::backArm, "arm-back", Property::X, 0.0005f, 0, true},
    {&HeroPose::stride, "leg-front", Property::Angle},
    {&HeroPose::stride, "leg-back", Property::Angle, -1},
    {&HeroPose::tail, "tail", Property::Angle, -1},
    {&HeroPose::ears, "ear-front", Property::Angle},
    {&HeroPose::ears, "ear-back", Property::Angle, -1},
    {&HeroPose::hat, "hat", Property::Y},
    {&HeroPose::brows, "brows", Property::Y},
};

// In the order of the two enumerations. Puffed cheeks go with the closed mouth.
constexpr const char* kEyeParts[] = {"eyes-open",     "eyes-closed", "eyes-asleep",
                                     "eyes-squeezed", "eyes-wide",   "eyes-stars"};
// Seven names for eight mouths: Closed and Puffed share the last.
constexpr const char* kMouthParts[] = {"mouth-smile", "mouth-open",   "mouth-sad",   "mouth-round",
                                       "mouth-gape",  "mouth-tongue", "mouth-puffed"};
constexpr float kPopSeconds = 0.12f;

std::vector<HeroAct::PoseKey> FromStartToEnd(const HeroAct& act) {
  std::vector<HeroAct::PoseKey> keys = act.poses;
  // Without a key at 0 the act opens at rest. This also fills an empty list, so front() and back()
  // below have a key to return.
  if (keys.empty() || keys.front().time > 0) keys.insert(keys.begin(), {0, {}});
  // A loop closes on its first pose, so that it comes round without a jump; another act returns to
  // rest. One pose at 0.5 in an act of length 2 yields keys at 0, 0.5 and 2.
  if (keys.back().time < act.length) keys.push_back({act.length, act.loop ? keys.front().pose : HeroPose{}});
  return keys;
}

void AddPoseTracks(Clip& clip, const std::vector<HeroAct::PoseKey>& poses) {
  for (const Lever& lever : kLevers) {
    // A field that stays 0 throughout gets no track, which keeps clips small and leaves the part
    // as drawn.
    if (std::ranges::all_of(poses, [&](const auto& key) { return key.pose.*lever.field == 0; })) continue;
    std::vector<Curve::Key> keys;
    for (const auto& [time, pose] : poses) {
      // With frontArm at -40 the angle is still 32.8, but the levers for scale and X see 0 and
      // stay at their rest.
      const float value = lever.upwardsOnly ? std::max(pose.*lever.field, 0.f) : pose.*lever.field;
      keys.push_back({time, lever.rest + lever.factor * value});
    }
    clip.tracks.push_back({lever.part, lever.property, Curve(keys)});
  }
}

void AddFaceTracks(Clip& clip, const std::vector<HeroAct::FaceKey>& faces) {
  // An act without faces gets no tracks here, so it does not touch the eyes or the mouth.
  if (faces.empty()) return;
  const auto showWhen = [&](const char* part, auto shown) {
    std::vector<Curve::Key> keys;
    for (const HeroAct::FaceKey& face : faces) keys.push_back({face.time, shown(face) ? 1.f : 0.f});
    // Steps hold each face until the next key. Every part gets a track, even one that is never
    // shown, because the others must be switched off while one is on.
    clip.tracks.push_back({part, Property::Active, Curve(keys, Curve::Shape::Steps)});
  };
  for (int i = 0; i < std::ssize(kEyeParts); ++i) {
    showWhen(kEyeParts[i], [i](const auto& face) { return face.eyes == HeroEyes(i); });
  }
  for (int i = 0; i < std::ssize(kMouthParts); ++i) {
    // Puffed is lowered to Closed, the index of "mouth-puffed", so both show that part; the cheeks
    // below tell them apart.
    showWhen(kMouthParts[i], [i](const auto& face) { return std::min(face.mouth, HeroMouth::Closed) == HeroMouth(i); });
  }
  showWhen("cheeks", [](const auto& face) { return face.mouth == HeroMouth::Puffed; });
}

void AddExtraTracks(Clip& clip, const HeroAct::Extra& extra) {
  const auto& [part, from, to, rise] = extra;
  clip.tracks.push_back({part, Property::Active, OnBetween(from, to)});
  // For an extra from 1 to 2, the scale goes from 0.4 at 1 through 1.12 at 1.12 to 1 at 1.24, and
  // the fade runs from 1.76 to 2. Below 0.48 seconds in all, the fade would begin before the pop
  // has settled.
  clip.tracks.push_back(
      {part, Property::Scale, {{from, 0.4f}, {from + kPopSeconds, 1.12f}, {from + 2 * kPopSeconds, 1}}});
  clip.tracks.push_back({part, Property::Alpha, {{to - 2 * kPopSeconds, 1}, {to, 0}}});
  clip.tracks.push_back({part, Property::Y, Curve::Linear({{from, 0}, {to, rise}})});
}

}  // namespace

Clip HeroAct::ToClip() const {
  Clip clip{.length = length, .loop = loop, .events = events};
  AddPoseTracks(clip, FromStartToEnd(*this));
  AddFaceTracks(clip, faces);
  for (const Extra& extra : extras) AddExtraTracks(clip, extra);
  return clip;
}

std::vector<HeroAct::PoseKey> Sway(float from, float to, int count, HeroPose one, HeroPose other) {
  std::vector<HeroAct::PoseKey> keys;
  // Needs a `count` of at least 2, as the division is by count - 1. Five keys from 0 to 2 fall at
  // 0, 0.5, 1, 1.5 and 2; an odd count ends on the pose it began with.
  for (int i = 0; i < count; ++i) keys.push_back({Lerp(from, to, i / (count - 1.f)), i % 2 == 0 ? one : other});
  return keys;
}

}  // namespace boats
