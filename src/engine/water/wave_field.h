#pragma once

#include <vector>

namespace engine {

// A row of sprung water columns that pass their motion on to their neighbours. Only the stretch around a focus is
// simulated; the rest lies flat.
class WaveField {
 public:
  static constexpr float kColumnSpacing = 0.25f;
  static constexpr float kReach = 40;  // From the focus to either end of the stretch.

  WaveField();

  // The distance of the surface from its rest.
  float OffsetAt(float x) const;
  // Sets the speed of the columns within half the width of x, fading out towards both ends.
  void SetVelocity(float x, float width, float velocity);
  void Step(float dt, float focusX);

 private:
  struct Column {
    float offset = 0;
    float velocity = 0;
  };

  void Focus(float x);
  float Place(float x) const { return x / kColumnSpacing - static_cast<float>(_first); }

  std::vector<Column> _columns;
  int _first;  // The first column stands at _first * kColumnSpacing.
};

}  // namespace engine
