#include "ride/sky/leap_frog_row.h"

#include <algorithm>
#include <cmath>

#include "ride/road/boats_manager.h"

namespace boats {

void LeapFrogRow::PlacePieces() {
  if (_prefabs.empty()) return;
  const float first = BoatsManager::viewer().Position().x - interval * (count - 1) / 2;
  for (int i = 0; i < count; ++i) {
    _pieces.push_back(Instantiate(GetRandomElement(_prefabs), WithX(object.Position(), first + i * interval), object));
  }
  _lastPlace = ViewerPlace();
}

float LeapFrogRow::ViewerPlace() const { return BoatsManager::viewer().Position().x - object.Position().x; }

// It counts in whole intervals, so the row neither creeps behind nor is left behind by a viewer that jumps.
void LeapFrogRow::OnFrame() {
  if (_pieces.empty() || interval <= 0) return;
  const float place = ViewerPlace();
  while (std::abs(place - _lastPlace) > interval) Leap(Sign(place - _lastPlace));
}

void LeapFrogRow::Leap(float direction) {
  _lastPlace += direction * interval;
  const auto [last, first] =
      std::ranges::minmax(_pieces, {}, [direction](Object piece) { return direction * piece.Position().x; });
  SetPositionX(last, first.Position().x + direction * interval);
  OnLeap(last);
}

}  // namespace boats
