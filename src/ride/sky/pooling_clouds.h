#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/tween/tween.h"

namespace boats {

// A few clouds that switch themselves off behind the viewer, and come back ahead of it as it travels.
class PoolingClouds : public Component {
 public:
  Template _prefab;  // Has an ObjectView and a SpriteRenderer.
  int count = 5;
  Vec2 intervalMinMax{1, 2};
  float verticalOffsetMax = 1;
  Vec2 randomScaling{1, 1};
  float spawnOffset = 0.7f;  // The share of the visible band at which a cloud comes back.

  // Starts or stops bringing clouds back; with `isFading` those that there are fade in or out as well.
  void Active(bool value, bool isFading);

  void OnCreate() override;
  void OnFrame() override;

 private:
  struct Pooled {
    Object cloud;
    Tween fade;
  };

  float ViewerPlace() const;
  float RandomStep() const { return Random::Range(intervalMinMax.x, intervalMinMax.y); }
  void Place(Object cloud, float x) const;

  std::vector<Pooled> _clouds;
  Vec3 _defaultScale{1};
  float _lastPlace = 0;
  float _delta = 0;
  bool _generating = true;
};

}  // namespace boats
