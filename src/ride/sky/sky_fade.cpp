/*
 * Reads and writes the four gradient bands of the sky material through one table that pairs a
 * shader property with its palette member. A change takes the material's present colours as its
 * start and runs a routine that paints blends from them to the target.
 */
#include "ride/sky/sky_fade.h"

#include "ride/sky/color_fade.h"

namespace boats {
namespace {

using Palette = SkyColorGradientPalete;

constexpr std::pair<const char*, Color Palette::*> kBands[] = {
    {"_ColorTop", &Palette::toColorTop},
    {"_ColorMidTop", &Palette::toColorMidTop},
    {"_ColorMidBot", &Palette::toColorMidBot},
    {"_ColorBot", &Palette::tocolorBot},
};

Palette Blend(Palette from, const Palette& to, float share) {
  // A full share returns the target whole, farIsland included. Below that only the bands in the
  // table are blended, and farIsland stays that of `from`.
  if (share >= 1) return to;
  for (const auto& [property, band] : kBands) from.*band = Lerp(from.*band, to.*band, share);
  return from;
}

}  // namespace

void PaintSky(Material sky, const Palette& colors) {
  for (const auto& [property, band] : kBands) sky.SetColor(property, colors.*band);
}

Palette SkyFade::Shown() const {
  Palette shown;
  for (const auto& [property, band] : kBands) shown.*band = _skySprite->material.GetColor(property);
  return shown;
}

void SkyFade::Change(float duration, const Palette& colors, bool asDefault) {
  StopRoutine(_fade);
  _currentColors = Shown();
  _fade = StartRoutine(FadeOver(
      duration, [this, colors](float share) { PaintSky(_skySprite->material, Blend(_currentColors, colors, share)); }));
  if (asDefault) _defaultColors = colors;
}

}  // namespace boats
