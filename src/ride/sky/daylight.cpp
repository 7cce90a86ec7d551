/*
 * Spreads the shares of morning and night to the water, the clouds and the shared night amount.
 * FadeTo calls Show with each blend, and Show stores it for the late frame, where clouds and
 * NightColor renderers take their colours.
 */
#include "ride/sky/daylight.h"

#include "ride/road/boats_manager.h"
#include "ride/sky/color_fade.h"
#include "ride/sky/sky_fade.h"

namespace boats {
namespace {

constexpr float kCloudGlow = 0.3f;
constexpr float kNightCloudAlpha = 0.4f;
constexpr float kNightCloudDrop = 1.9f;

}  // namespace

void Daylight::FadeTo(Light light, float duration) {
  StopRoutine(_fade);
  // Starts from the light last shown, so a fade that is cut short leads into the next without a
  // jump.
  _fade = StartRoutine(FadeOver(duration, [this, from = _light, light](float share) {
    Show({Lerp(from.morning, light.morning, share), Lerp(from.night, light.night, share)});
  }));
}

void Daylight::Show(Light light) {
  _light = light;
  Night::amount = light.night;
  _lowClouds.SetLocalPosition(Vec2(0, -kNightCloudDrop * light.night));
  for (const auto& water : _waters) water->morningAmount = light.morning;
}

void Daylight::OnLateFrame() {
  const Color lit = Lerp(Color::White(), SkyFade::instance->Shown().tocolorBot, kCloudGlow);
  _clouds->color = lit.WithAlpha(Lerp(1.f, kNightCloudAlpha, _light.night));
}

void NightColor::OnCreate() {
  _renderer = object.Get<Renderer>();
  // Sets the colour at once instead of waiting for the first late frame.
  OnLateFrame();
}

void SunPath::OnLateFrame() {
  const float x = BoatsManager::viewer().Position().x;
  object.SetLocalPosition(Vec2(_x.Evaluate(x), _y.Evaluate(x)));
}

}  // namespace boats
