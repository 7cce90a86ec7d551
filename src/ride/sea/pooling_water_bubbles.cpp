/*
 * Emits bubbles from a shared pool while the emitter's rectangle reaches below the water. The
 * boats-loaded event supplies the water and opens the gate that OnFrame checks; the start of a
 * scene load closes it. An emitting frame has passed the tests of rate, movement and depth before
 * SpawnBubble picks a place and TakeBubble finds an inactive object or makes one.
 */
#include "ride/sea/pooling_water_bubbles.h"

#include <algorithm>

#include "engine/water/water.h"
#include "ride/boat/boat_float.h"
#include "ride/sea/water_bubble.h"
#include "shell/scenes/scene_transition.h"

namespace boats {
namespace {

constexpr float kBeforeWater = 0.1f;

}  // namespace

void PoolingWaterBubbles::OnFirstFrame() {
  SceneTransition::OnSceneLoadStart.AddOnce(this, &PoolingWaterBubbles::DisablePooling);
  SceneTransition::onBoatsLoaded.AddOnce(this, &PoolingWaterBubbles::InitializeBubbles);
}

void PoolingWaterBubbles::InitializeBubbles() {
  if (!BoatFloat::instance || !BoatFloat::instance->water) return;
  // The list is static, and its bubbles are children of `_parent`. Once that has gone, the old
  // entries are of no use, so they are dropped with it.
  if (!_parent) {
    _parent = Object::Create("Bubbles");
    _bubbles.clear();
  }
  water = BoatFloat::instance->water;
  _lastPosition = object.Position2D();
  _posZ = water->object.Position().z - kBeforeWater;
  _canPool = true;
}

void PoolingWaterBubbles::OnFrame() {
  if (!_canPool || !water || !_parent) return;
  _elapsed += Time::Delta();
  if (_elapsed < 1.f / frequency) return;
  // At a frequency of 50 the gap is 0.02 seconds. The timer restarts from zero, so a long frame
  // still gives one batch.
  _elapsed = 0;

  const Vec2 center = object.Position2D();
  if (sleeping) {
    if (Distance(center, _lastPosition) < minDistance) return;
    _lastPosition = center;
  }
  const auto surface = water->HeightAt(center.x);
  // With the centre at 0 and a height of 1, a surface at -0.5 or lower emits nothing.
  if (!surface || *surface <= center.y - rectangle.y / 2) return;
  for (int i = 0; i < bubbleSpawnRate; ++i) SpawnBubble(center);
}

void PoolingWaterBubbles::SpawnBubble(Vec2 center) {
  const Vec2 half = rectangle / 2.f;
  Vec2 place = center + Rotated({Random::Range(-half.x, half.x), Random::Range(-half.y, half.y)}, object.Angle());
  if (const auto surface = water->HeightAt(place.x); surface && place.y > *surface) place.y = center.y - half.y;
  if (const Object taken = TakeBubble()) {
    taken.SetPosition(Vec3(place, _posZ));
    taken.SetActive(true);
  }
}

Object PoolingWaterBubbles::TakeBubble() {
  const auto idle = std::ranges::find_if(_bubbles, [](Object pooled) { return !pooled.ActiveSelf(); });
  if (idle != _bubbles.end()) return *idle;
  if (_bubbles.size() > MaxCount) return {};
  const Object made = Instantiate(bubble, _parent);
  // A bubble without water switches itself off at its first physics step.
  made.Get<WaterBubble>()->water = water;
  return _bubbles.emplace_back(made);
}

}  // namespace boats
