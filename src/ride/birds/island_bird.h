#pragma once

#include "common/prelude.h"
#include "engine/animation/animator.h"

namespace boats {

// Makes a flock well to its left, and is the point that the flock flies to.
class IslandBird : public Component {
 public:
  std::vector<Template> _flocks;

  void Generate();
  void OnFirstFrame() override { Generate(); }
};

// A flock. Once `isFly` is set it flies to its target, and from there up and away.
class IslandBirdMove : public Component {
 public:
  Object target;
  float movementSpeed = 0;
  float _hideDuration = 0;
  bool isFly = false;
  std::vector<Handle<Animator>> Animators;  // Disabled until the start.

  void OnFirstFrame() override { isFly = false; }
  void OnPhysicsStep() override;

 private:
  void StartNextBird();

  bool _hasStarted = false;
  int _birdsToStart = 0;
};

}  // namespace boats
