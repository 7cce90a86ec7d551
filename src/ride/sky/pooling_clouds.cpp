/*
 * Keeps a fixed set of clouds and recycles them: a cloud is deactivated when its ObjectView
 * reports it out, and OnFrame puts an inactive one back on the side the viewer is heading for,
 * after a random distance travelled. Active gates this recycling and can fade the whole set.
 */
#include "ride/sky/pooling_clouds.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "ride/road/boats_manager.h"
#include "shell/camera/object_view.h"

namespace boats {
namespace {

constexpr float kShownAlpha = 0.5f;
constexpr float kFadeSeconds = 2;

float ViewerX() { return BoatsManager::viewer().Position().x; }

}  // namespace

void PoolingClouds::OnCreate() {
  float x = ViewerX() - ObjectView::viewWidth / 2;
  for (int i = 0; i < count; ++i) {
    const Object cloud = Instantiate(_prefab, object);
    cloud.Get<ObjectView>()->CallWhenOut.Add(cloud, &Object::SetActive, false);
    // Read before Place first scales a cloud. Later scales are multiplied from this value, so
    // reusing a cloud does not compound its random scaling.
    if (i == 0) _defaultScale = cloud.LocalScale();
    Place(cloud, x += RandomStep());
    _clouds.push_back({cloud, {}});
  }
  _lastPlace = ViewerPlace();
  _delta = RandomStep();
}

float PoolingClouds::ViewerPlace() const { return ViewerX() - object.Position().x; }

void PoolingClouds::Place(Object cloud, float x) const {
  SetPositionXY(cloud, x, object.Position().y + Random::Range(-verticalOffsetMax, verticalOffsetMax));
  cloud.SetLocalScale(_defaultScale * Random::Range(randomScaling.x, randomScaling.y));
}

void PoolingClouds::OnFrame() {
  const float travelled = ViewerPlace() - _lastPlace;
  if (!_generating || std::abs(travelled) <= _delta) return;
  // The distance is spent even when no cloud is spare, so the next attempt waits for another full
  // step.
  _lastPlace += travelled;
  _delta = RandomStep();
  const auto spare = std::ranges::find_if(_clouds, [](const Pooled& pooled) { return !pooled.cloud.ActiveSelf(); });
  if (spare == _clouds.end()) return;
  // A view 20 wide and a cloud 4 wide give 24 * 0.7 = 16.8 from the viewer, past the 12 at which
  // the cloud would touch the view's edge. Travel to the left makes the offset negative.
  const float reach = (ObjectView::viewWidth + spare->cloud.Get<ObjectView>()->width) * spawnOffset;
  Place(spare->cloud, ViewerX() + reach * Sign(travelled));
  spare->cloud.SetActive(true);
}

void PoolingClouds::Active(bool value, bool isFading) {
  _generating = value;
  for (auto& [cloud, fade] : _clouds) {
    fade.Kill();
    if (!isFading) continue;
    fade = Tweens::Fade(cloud.Get<SpriteRenderer>(), value ? kShownAlpha : 0, kFadeSeconds);
    if (!value) fade.OnComplete(cloud, &Object::SetActive, false);
  }
}

}  // namespace boats
