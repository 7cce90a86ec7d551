#pragma once

#include <vector>

#include "common/prelude.h"

// Clouds that the wind moves.
namespace boats {

// Drifts sideways, and is taken round to the other side once it is out of range of the camera.
class Cloud : public Component {
 public:
  void Initialize(Object camera, float rangeX, float speed);

  void OnFrame() override;

 private:
  Object _camera;
  float _rangeX = 0;
  float _speed = 0;
};

class CloudsGenerator : public Component {
 public:
  static inline Handle<CloudsGenerator> instance;

  float speed = -4;
  std::vector<Handle<Cloud>> cloudsPool;
  float cloudsSpawnRangeX = 0;
  bool initializeOnStart = false;

  void Initialize();
  // Moves the cloud to the edge of the range, on the other side of the camera.
  void GenerateCloud(Object cloud) const;

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

 private:
  Object _camera;
};

// For a camera that stands at the origin: crosses from x 15 to -15 once a minute.
class ScrollingCloud : public Component {
 public:
  void OnFirstFrame() override;

 private:
  void KeepCrossing();
};

}  // namespace boats
