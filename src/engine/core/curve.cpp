/*
 * Settles times outside the keys first, then scans for the two keys around the time and holds,
 * blends or eases between them.
 */
#include "engine/core/curve.h"

namespace engine {

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  if (time <= _keys.front().time) return _keys.front().value;
  // Negated so that a NaN time also ends here. Past this line a later key exists, which stops the
  // scan.
  if (!(time < _keys.back().time)) return _keys.back().value;

  std::size_t next = 1;
  while (_keys[next].time <= time) ++next;
  const Key& from = _keys[next - 1];
  const Key& to = _keys[next];
  if (_shape == Shape::Steps) return from.value;

  // Above zero, because the scan passes over keys that share a time.
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rise = to.value - from.value;
  if (_shape == Shape::Linear) return from.value + rise * t;
  const float bend = SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t;
  return from.value + rise * t * t * (3 - 2 * t) + span * t * (1 - t) * bend;
}

// The harmonic mean of the neighbouring slopes keeps the curve between its keys.
float Curve::SlopeAt(std::size_t index) const {
  if (index == 0 || index + 1 == _keys.size()) return 0;
  const auto slope = [](const Key& a, const Key& b) {
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
  };
  const float before = slope(_keys[index - 1], _keys[index]);
  const float after = slope(_keys[index], _keys[index + 1]);
  // Slopes 1 and 3 give 6 / 4 = 1.5; a turning point or a level neighbour gives 0.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace engine
