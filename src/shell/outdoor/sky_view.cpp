/*
 * Fades the two colours of the sky's material, and the camera's background with them, to those of
 * a garage. The fades write into the material itself, so its first colours are noted and put back
 * at the end.
 */
#include "shell/outdoor/sky_view.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace boats {
namespace {

constexpr const char* kTop = "_Color2";
constexpr const char* kBottom = "_Color";

}  // namespace

void SkyView::OnFirstFrame() {
  _material = sprite->material;
  startColor1 = _material.GetColor(kBottom);
  startColor2 = _material.GetColor(kTop);
}

void SkyView::OnDestroy() {
  _material.SetColor(kBottom, startColor1);
  _material.SetColor(kTop, startColor2);
}

void SkyView::ColorTo(Color toTopColor, Color toBottomColor, float time) {
  // The new fade starts from the colours that the stopped one had reached, so there is no jump.
  _colorTween.Kill();
  const Material material = sprite->material;
  const auto blend = [=, top = material.GetColor(kTop), bottom = material.GetColor(kBottom)](float share) {
    material.SetColor(kTop, Lerp(top, toTopColor, share));
    Camera::Main()->backgroundColor = material.GetColor(kTop);  // What a tall window shows above the gradient.
    material.SetColor(kBottom, Lerp(bottom, toBottomColor, share));
  };
  if (time <= 0) return blend(1);
  _colorTween = Tweens::Value(this, 0.f, 1.f, 2 * time, blend);
}

}  // namespace boats
