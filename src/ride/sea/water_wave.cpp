/*
 * Carries a wave source across `distance` in `duration`, then puts it back near its start and
 * rests it for `interval`. The generator gives each placed source its water and, when there is a
 * second water, adds a weakened copy.
 */
#include "ride/sea/water_wave.h"

#include "engine/water/water.h"

namespace boats {
namespace {

constexpr float kWeakerShift = 2;

}  // namespace

void WaterWave::SetWeaker() {
  width /= 2;
  velocity /= 2;
  object.Translate({Random::Range(-kWeakerShift, kWeakerShift), 0});
}

void WaterWave::OnFirstFrame() { _start = object.Position2D(); }

void WaterWave::OnPhysicsStep() {
  if (_wait) return;
  if (_elapsed > duration) {
    _elapsed = 0;
    _wait = true;
    Timeout(this, interval, [this] { _wait = false; });
  }
  _elapsed += Time::Delta();
  object.SetPosition(_start + Vec2(distance * Clamp01(_elapsed / duration), 0));
  if (water) water->MakeWave(object.Position().x, width, velocity);
}

void WavesRandomGeneration::Handle(Object placed) {
  const auto wave = placed.Get<WaterWave>();
  if (!wave) return;
  wave->water = water;
  if (!water2) return;
  const auto twin = Instantiate(PlacedTemplate(), placed.Position(), placed.Parent()).Get<WaterWave>();
  twin->water = water2;
  // Comes before the twin's first frame, so `_start` takes in the sideways shift.
  twin->SetWeaker();
}

}  // namespace boats
