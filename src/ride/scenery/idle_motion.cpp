/*
 * Works out each frame's pose from the one stored at creation plus a sine or cosine offset, so the
 * swings don't pile up. The period must be above 0, since it is a divisor.
 */
#include "ride/scenery/idle_motion.h"

#include <cmath>

namespace boats {

void IdleMotion::OnCreate() {
  _time = Random::Range(0.f, _idle.period);
  _angle = object.LocalAngle();
  _position = object.LocalPosition();
  _scale = object.LocalScale();
}

void IdleMotion::OnFrame() {
  _time = Repeat(_time + Time::Delta(), _idle.period);
  _angle = Repeat(_angle + _idle.spin * Time::Delta(), 360);
  const float phase = 2 * kPi * _time / _idle.period;
  // Only the parts in use are written; the others stay free.
  if (_idle.sway != 0 || _idle.spin != 0) object.SetLocalAngle(_angle + _idle.sway * std::sin(phase));
  if (_idle.bob != 0) object.SetLocalPosition(_position + Vec2(0, _idle.bob * std::cos(phase)));
  if (_idle.breath != 0) object.SetLocalScale(_scale * Vec2(1, 1 + _idle.breath * std::cos(phase)));
}

}  // namespace boats
