/*
 * Walks a rig from the bottom up and gives a looping clip to each part whose name starts with a
 * known motion word and a dash. The rig object itself is not matched, only what lies below it.
 */
#include "content/parts/named_motions.h"

#include "content/parts/clips.h"
#include "engine/animation/animator.h"
#include "shell/camera/object_view.h"

namespace boats {
namespace {

using enum Property;

struct Motion {
  std::string_view prefix;
  float seconds;
  std::vector<Track> tracks;
};

const std::vector<Motion>& Motions() {
  // Each sine has the same period as its clip, so the loop closes without a jump. "fall" and
  // "rise" do jump back, but their alpha is 0 at both ends, which hides it.
  static const std::vector<Motion> motions = {
      {"sway", 3, {{"", Angle, Sine(5, 3)}}},
      {"nod", 4.4f, {{"", Angle, Sine(2.5f, 4.4f)}}},
      {"rock", 2.4f, {{"", Angle, Sine(5, 2.4f)}}},
      {"wave", 1.6f, {{"", Angle, Sine(14, 1.6f)}}},
      {"spin", 8, {{"", Angle, Turning(-360, 8)}}},
      {"bob", 1.4f, {{"", Y, Sine(0.04f, 1.4f, -0.03f)}}},
      {"float", 3.6f, {{"", Y, Sine(0.22f, 3.6f)}, {"", Angle, Sine(3, 3.6f, 0, 1, 0.25f)}}},
      {"pulse", 1.2f, {{"", Scale, Sine(0.1f, 1.2f, 1)}}},
      {"flutter", 1.1f, {{"", ScaleX, Sine(0.07f, 1.1f, 0.95f)}, {"", Angle, Sine(4, 1.1f, 0, 1, 0.25f)}}},
      {"fall", 1, {{"", Y, Curve::Linear({{0, 0}, {1, -2.5f}})}, {"", Alpha, {{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}}}}},
      {"rise",
       3,
       {{"", Y, Curve::Linear({{0, -0.2f}, {3, 1.4f}})},
        {"", X, Sine(0.14f, 3)},
        {"", Scale, {{0, 0.3f}, {1, 1}, {3, 1.25f}}},
        {"", Alpha, {{0, 0}, {0.3f, 1}, {2, 1}, {3, 0}}}}},
  };
  return motions;
}

}  // namespace

void AnimateByPartNames(Object rig) {
  for (const Object part : rig.Children()) {
    AnimateByPartNames(part);
    for (const Motion& motion : Motions()) {
      // The dash is part of the match: "sway-fern" sways, while "swaying" stays still.
      if (!part.Name().starts_with(std::string(motion.prefix) + '-')) continue;
      AddLoopingClip(part, Loop(motion.seconds, motion.tracks));
      part.Add<ObjectView>()->disableAnimator = true;
    }
  }
}

}  // namespace boats
