#pragma once

#include "common/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace boats {

// The sky behind the garages: a gradient that fades from one garage's colours to the next.
class SkyView : public Component {
 public:
  Handle<SpriteRenderer> sprite;

  // The fade takes twice `time`.
  void ColorTo(Color toTopColor, Color toBottomColor, float time);

  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  Material _material;
  Color startColor1;
  Color startColor2;
  Tween _colorTween;
};

}  // namespace boats
