#pragma once

#include <string>
#include <vector>

#include "engine/core/curve.h"

namespace engine {

// Values are relative to the part's rest pose, the one that it has when its animator is created: X, Y and Angle add to
// it, the scales and Alpha multiply it. Active is 1 or 0, and holds each key until the next. Alpha is that of the
// part's Tint, or else of its sprite.
enum class Property { X, Y, Angle, ScaleX, ScaleY, Scale, Alpha, Active };

struct Track {
  // The name of a descendant of the animator's object, or "" for the object itself. A missing part is passed over, so
  // that one table serves drawings that differ.
  std::string part;
  Property property;
  Curve curve;
};

struct AnimationEvent {
  float time;
  std::string name;
};

// A keyframe table:
//   Clip{.length = 2, .loop = true, .tracks = {{"head", Property::Angle, {{0, 0}, {0.5, 4}, {2, 0}}}}}
struct Clip {
  float length = 1;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<AnimationEvent> events;
};

// Whole sine waves of `amplitude` about `center` over `length` seconds; `phase` is in waves.
Curve Sine(float amplitude, float length, float center = 0, int waves = 1, float phase = 0);
// For an Active track: on from `from` until `to`, or the other way round.
Curve OnBetween(float from, float to);
Curve OffBetween(float from, float to);

}  // namespace engine
