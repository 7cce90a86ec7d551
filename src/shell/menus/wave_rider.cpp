#include "shell/menus/wave_rider.h"

namespace boats {

void WaveRider::OnFrame() {
  const float x = object.Position().x;
  const float stern = water->HeightAt(x - halfLength).value_or(water->Level());
  const float bow = water->HeightAt(x + halfLength).value_or(water->Level());
  SetPositionY(object, (stern + bow) / 2);
  object.SetAngle(AngleOf({2 * halfLength, bow - stern}));
}

}  // namespace boats
