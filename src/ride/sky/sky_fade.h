#pragma once

#include "common/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "ride/sky/sky_palette.h"

namespace boats {

// Fades the sky's gradient. A new fade starts from the colours that the last one has reached.
class SkyFade : public Component {
 public:
  static inline Handle<SkyFade> instance;

  Handle<SpriteRenderer> _skySprite;

  void Change(float duration, const SkyColorGradientPalete& colors, bool asDefault);
  // Back to the default colours.
  void Change(float duration) { Change(duration, _defaultColors, false); }
  // The bands as they are shown now.
  SkyColorGradientPalete Shown() const;

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override { _defaultColors = Shown(); }

 private:
  SkyColorGradientPalete _currentColors;  // At the start of the fade.
  SkyColorGradientPalete _defaultColors;
  RoutineId _fade;
};

void PaintSky(Material sky, const SkyColorGradientPalete& colors);

}  // namespace boats
