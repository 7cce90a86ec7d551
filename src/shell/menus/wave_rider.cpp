/*
 * Sets a rider at the mean of the water heights under its two ends, plus an offset, and tilts it
 * along the line between them.
 */
#include "shell/menus/wave_rider.h"

namespace boats {

void WaveRider::Ride(Object rider, const Water& water, float halfLength, float height) {
  const float x = rider.Position().x;
  const float stern = water.HeightAt(x - halfLength).value_or(water.Level());
  const float bow = water.HeightAt(x + halfLength).value_or(water.Level());
  SetPositionY(rider, (stern + bow) / 2 + height);
  rider.SetAngle(AngleOf({2 * halfLength, bow - stern}));
}

}  // namespace boats
