/*
 * Answers a touch with the movement that _reaction selects, whirls the rotor if there is one, and
 * raises _onTouch whatever the reaction.
 */
#include "ride/scenery/island_prop.h"

#include "engine/tween/tweens.h"

namespace boats {
namespace {

constexpr Vec3 kSquash{0.15f, -0.15f, 0};
constexpr float kSquashTime = 0.45f;
constexpr float kHopHeight = 0.9f;
constexpr float kShakeAngle = 11;
constexpr float kShakeTime = 0.9f;
constexpr int kSwingsPerSecond = 7;
constexpr float kWhirlAngle = -720;
constexpr float kWhirlTime = 2.5f;

}  // namespace

void IslandProp::OnTouchBegan(Vec3, int) {
  Tweens::Complete(object);  // Or quick taps would add up and leave it out of shape.
  if (_reaction == Reaction::Shake) {
    Tweens::PunchAngle(object, kShakeAngle, kShakeTime, kSwingsPerSecond);
  } else if (_reaction != Reaction::None) {
    // The punch is a share of the current scale: at scale 2 it is 0.3 wider and 0.3 lower. Hop
    // gets it too.
    Tweens::PunchScale(object, object.LocalScale() * kSquash, kSquashTime, kSwingsPerSecond);
  }
  if (_reaction == Reaction::Hop) Tweens::LocalJump(object, object.LocalPosition(), kHopHeight, 1, kSquashTime);
  if (_rotor) {
    // Drops a whirl still under way, so that two don't turn the rotor together.
    Tweens::Kill(_rotor);
    Tweens::RotateBy(_rotor, kWhirlAngle, kWhirlTime);
  }
  _onTouch.Raise();
}

}  // namespace boats
