/*
 * Moves clouds in two ways. The generator hands its camera, range and speed to the pooled clouds,
 * which stand still until then; each drifts by itself and calls the generator back when it is out
 * of range. A scrolling cloud runs on tweens alone: one pass from where it stands, then full
 * crossings without end.
 */
#include "ride/sky/drifting_clouds.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace boats {
namespace {

constexpr float kScrollEdge = 15;
constexpr float kScrollSpeed = 0.5f;

Tween ScrollToTheLeftEdge(Object cloud) {
  // Time follows distance, so the speed is the same from any start: from 15, the 30 units take 60
  // seconds.
  const float seconds = std::abs(-kScrollEdge - cloud.Position().x) / kScrollSpeed;
  return Tweens::LocalMoveX(cloud, -kScrollEdge, seconds).SetEase(Ease::Linear);
}

}  // namespace

void Cloud::Initialize(Object camera, float rangeX, float speed) {
  _camera = camera;
  _rangeX = rangeX;
  _speed = speed;
}

void Cloud::OnFrame() {
  if (!_camera) return;
  if (std::abs(_camera.Position().x - object.Position().x) > _rangeX) CloudsGenerator::instance->GenerateCloud(object);
  object.Translate({_speed * Time::Delta(), 0});
}

void CloudsGenerator::OnFirstFrame() {
  if (initializeOnStart) Initialize();
}

void CloudsGenerator::Initialize() {
  if (!Camera::Main()) return;
  _camera = Camera::Main()->object;
  for (const auto& cloud : cloudsPool) cloud->Initialize(_camera, cloudsSpawnRangeX, speed);
}

void CloudsGenerator::GenerateCloud(Object cloud) const {
  const float cameraX = _camera.Position().x;
  // With the camera at 100 and a range of 20, a cloud at 79 goes to 120.
  SetPositionX(cloud, cloud.Position().x < cameraX ? cameraX + cloudsSpawnRangeX : cameraX - cloudsSpawnRangeX);
}

void ScrollingCloud::OnFirstFrame() { ScrollToTheLeftEdge(object).OnComplete(this, &ScrollingCloud::KeepCrossing); }

void ScrollingCloud::KeepCrossing() {
  // The loop repeats from where its tween starts, so the cloud has to be at the right edge first.
  object.SetPosition(Vec3(kScrollEdge, object.Position().y, 0));
  ScrollToTheLeftEdge(object).SetLoops(Tween::kForever);
}

}  // namespace boats
