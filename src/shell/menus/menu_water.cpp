/*
 * Floats objects on a menu's water by sampling it at two points, and answers touches with a wave,
 * a splash and a sound.
 */
#include "shell/menus/menu_water.h"

#include "engine/render/camera.h"
#include "shell/sound/sound.h"

namespace boats {
namespace {

constexpr float kWaveWidth = 1.5f;
constexpr float kWaveSpeed = 1.4f;
constexpr float kDropSpeed = 6;

}  // namespace

void WaveRider::OnFrame() {
  const float x = object.Position().x;
  // Where the water gives no height, its level stands in.
  const float stern = water->HeightAt(x - halfLength).value_or(water->Level());
  const float bow = water->HeightAt(x + halfLength).value_or(water->Level());
  SetPositionY(object, (stern + bow) / 2);
  // The slope from stern to bow: with a half length of 2 and a bow 0.4 higher, it is 0.4 over 4.
  object.SetAngle(AngleOf({2 * halfLength, bow - stern}));
}

void SplashOnTouch::OnPointerDown(const PointerEvent& event) {
  const float x = Camera::Main()->ScreenToWorld(event.position).x;
  water->MakeWave(x, kWaveWidth, kWaveSpeed);
  water->PlayTapSplash({x, water->Level()}, kDropSpeed);
  object.Get<Sound>()->PlayRandomSound();
}

}  // namespace boats
