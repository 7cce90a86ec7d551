#pragma once

#include <vector>

#include "common/prelude.h"

namespace engine {
class Water;
}

namespace boats {

// Leaves bubbles under water as it moves. All emitters draw on one pool.
class PoolingWaterBubbles : public Component {
 public:
  static constexpr std::size_t MaxCount = 1000;

  // Starts emitting into the ride's water.
  void InitializeBubbles();
  void DisablePooling() { _canPool = false; }

  void OnFirstFrame() override;
  void OnFrame() override;

  Handle<Water> water;
  Template bubble;    // Carries a WaterBubble.
  Vec2 rectangle{1};  // The area of emission, centred on the emitter and turned with it.
  int frequency = 50;
  int bubbleSpawnRate = 1;
  bool sleeping = true;  // Emits only after moving by `minDistance`.
  float minDistance = 0.02f;

 private:
  static inline Object _parent;
  static inline std::vector<Object> _bubbles;

  void SpawnBubble(Vec2 center);
  Object TakeBubble();

  float _elapsed = 0;
  Vec2 _lastPosition{0};
  float _posZ = 0;
  bool _canPool = false;
};

}  // namespace boats
