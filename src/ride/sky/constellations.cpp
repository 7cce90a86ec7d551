/*
 * Builds a row of randomly chosen constellations and fades them in and out together.
 * ConstellationControl spawns the row at its first frame and then collects the fades in it, so
 * TurnOn and TurnOff have no effect before that. Each ConstellationFade tweens the colour of its
 * lines and sets a flag on its animators.
 */
#include "ride/sky/constellations.h"

#include "common/u_random.h"
#include "engine/animation/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tweens.h"
#include "ride/road/boats_manager.h"

namespace boats {
namespace {

constexpr Color kHidden = Color::White().WithAlpha(0);
constexpr Color kShown = Color::White().WithAlpha(0.15f);
constexpr float kFadeInSeconds = 5;
constexpr float kFadeOutSeconds = 2;

Tween FadeLine(Handle<LineRenderer> line, Color from, Color to, float seconds) {
  line->SetColor(from);
  return Tweens::Value(line, from, to, seconds, [line](Color color) { line->SetColor(color); });
}

}  // namespace

void ConstellationFade::ConstellationFadeIn() {
  FadeLines(true);
  SetShouldDisappear(false);
}

void ConstellationFade::ConstellationFadeOut() {
  SetShouldDisappear(true);
  FadeLines(false);
}

void ConstellationFade::FadeLines(bool shown) {
  // Fades still running have to end first, or two tweens would write to the same line.
  for (const Tween& tween : std::exchange(_tweens, {})) tween.Kill();
  for (const auto& line : object.GetAllInChildren<LineRenderer>(Include::Inactive)) {
    // Fading out starts from the line's present colour, so cutting a fade-in short makes no jump.
    // Fading in restarts from transparent.
    _tweens.push_back(shown ? FadeLine(line, kHidden, kShown, kFadeInSeconds)
                            : FadeLine(line, line->startColor, kHidden, kFadeOutSeconds));
  }
}

void ConstellationFade::SetShouldDisappear(bool value) {
  for (const auto& animator : object.GetAllInChildren<Animator>()) animator->SetBool(kShouldDisappear, value);
}

void ConstellationControl::OnFirstFrame() {
  if (_constellations.empty()) return;
  URandom rand(0, static_cast<int>(_constellations.size()) - 1);
  // With the defaults the row starts 13 * 0.75 * 4 = 39 behind the viewer, and its last piece
  // stands 26 ahead.
  const float first = BoatsManager::viewer().Position().x - _interval * _distanceCoefficient * (_totalAmount - 2);
  for (int i = 0; i < _totalAmount; ++i) {
    Instantiate(_constellations[rand.Next()], WithX(object.Position(), first + i * _interval), object);
  }
  _fades = object.GetAllInChildren<ConstellationFade>();
}

void ConstellationControl::TurnOn() {
  for (const auto& fade : _fades) fade->ConstellationFadeIn();
}

void ConstellationControl::TurnOff() {
  for (const auto& fade : _fades) fade->ConstellationFadeOut();
}

}  // namespace boats
