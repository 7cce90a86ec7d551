/*
 * Simulates the surface as a row of springs joined side by side, stored relative to a first column
 * that moves with the focus. A step first slides the row to the focus, then updates the velocities
 * and at last the offsets. The two end columns stay at rest, which gives every inner column two
 * neighbours.
 */
#include "engine/water/wave_field.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kColumns = static_cast<int>(2 * WaveField::kReach / WaveField::kColumnSpacing);
constexpr float kStiffness = 6;
constexpr float kDamping = 1.5f;
// Divided by the spacing squared, the difference between neighbours becomes a curvature, so the
// pace of the waves hardly depends on the spacing. Here it is 16 / 0.0625 = 256.
constexpr float kSpread = 16 / (WaveField::kColumnSpacing * WaveField::kColumnSpacing);
constexpr float kViscosity = 3;  // Irons out ripples of a column or two, which would draw as a saw.
constexpr float kHighestCrest = 1.2f;

}  // namespace

WaveField::WaveField() : _columns(kColumns), _first(-kColumns / 2) {}

float WaveField::OffsetAt(float x) const {
  const float place = Place(x);
  // Blending needs a column on the right as well, so the last one counts as outside.
  if (place < 0 || place >= kColumns - 1) return 0;
  const int i = static_cast<int>(place);
  return std::lerp(_columns[i].offset, _columns[i + 1].offset, place - static_cast<float>(i));
}

void WaveField::SetVelocity(float x, float width, float velocity) {
  const float centre = Place(x);
  // In columns. A width of 2 gives 4 + 1 = 5: full weight at the centre, half at 2.5 columns and
  // none at 5.
  const float reach = std::max(width / 2 / kColumnSpacing, 1.f) + 1;
  const int from = std::max(1, static_cast<int>(std::ceil(centre - reach)));
  const int to = std::min(kColumns - 2, static_cast<int>(std::floor(centre + reach)));
  for (int i = from; i <= to; ++i) {
    const float weight = std::cos((static_cast<float>(i) - centre) / reach * std::numbers::pi_v<float> / 2);
    // Pulls towards the velocity instead of adding to it, so repeated calls do not pile up.
    _columns[i].velocity = std::lerp(_columns[i].velocity, velocity, weight * weight);
  }
}

void WaveField::Step(float dt, float focusX) {
  Focus(focusX);
  for (int i = 1; i + 1 < kColumns; ++i) {
    Column& column = _columns[i];
    const Column &left = _columns[i - 1], &right = _columns[i + 1];
    const float bend = left.offset + right.offset - 2 * column.offset;
    const float shear = left.velocity + right.velocity - 2 * column.velocity;
    column.velocity +=
        dt * (kSpread * bend + kViscosity * shear - kStiffness * column.offset - kDamping * column.velocity);
  }
  // A loop of its own, so that each column above bends against offsets of the same moment.
  for (Column& column : _columns) {
    column.offset = std::clamp(column.offset + dt * column.velocity, -kHighestCrest, kHighestCrest);
    // Left to fade for ever, the numbers turn denormal and slow.
    if (std::abs(column.offset) + std::abs(column.velocity) < 1e-6f) column = {};
  }
}

void WaveField::Focus(float x) {
  const int first = static_cast<int>(std::floor(x / kColumnSpacing)) - kColumns / 2;
  const int shift = std::clamp(first - _first, -kColumns, kColumns);
  _first = first;
  // Motion keeps its place in the world: a focus that moves from 0 to 10 shifts the row by 40
  // columns and clears the 40 that come in. A jump by the whole row or more clears everything.
  if (shift > 0) std::fill(std::shift_left(_columns.begin(), _columns.end(), shift), _columns.end(), Column{});
  if (shift < 0) std::fill(_columns.begin(), std::shift_right(_columns.begin(), _columns.end(), -shift), Column{});
  _columns.front() = _columns.back() = {};
}

}  // namespace engine
