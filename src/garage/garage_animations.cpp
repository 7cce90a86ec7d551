/*
 * Starts a tween for each layer and calls back once the slide has had its time.
 */
#include "garage/garage_animations.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace boats {
namespace {

// A positive direction lowers a layer's x but raises an image's offset: with a step of 3, x goes
// from 5 to 2. Both count from the present value, so one slide should end before the next begins.
Tween Slide(const ParalaxLayer& parallax, float direction, float seconds) {
  const float step = direction * parallax.step;
  if (parallax.paralaxMethod == ParalaxMethod::XPosition) {
    return Tweens::MoveX(parallax.layer, parallax.layer.Position().x - step, seconds);
  }
  const auto image = parallax.layer.Get<RawImage>();
  return Tweens::Field(image, &RawImage::offset, {image->offset.x + step, 0}, seconds);
}

}  // namespace

void GarageAnimations::Animate(float direction, Action onComplete) {
  for (const ParalaxLayer& parallax : paralaxLayers) Slide(parallax, direction, time).SetEase(Ease::Linear);
  _onSlide.Raise(direction);
  Timeout(this, time, onComplete);
}

}  // namespace boats
