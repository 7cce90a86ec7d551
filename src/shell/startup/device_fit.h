#pragma once

#include "common/prelude.h"

// What differs by platform or by the screen's shape. The window can change its shape, so those choose again then.
namespace boats {

enum class BuildPlatform { Android, Ios };

struct TargetPlatform {
  BuildPlatform buildPlatform = BuildPlatform::Android;
  std::vector<Object> dependentObjects;
};

// Leaves on only the objects of this platform's entry. All but Apple's count as Android.
class PlatformDependentObjects : public Component {
 public:
  std::vector<TargetPlatform> targetPlatforms;

  void InitObjects();
  void OnCreate() override { InitObjects(); }
};

enum class AspectRatio { AspectOthers, Aspect_4by3 };

struct TargetApect {
  AspectRatio ratio = AspectRatio::AspectOthers;
  std::vector<Object> dependentObjects;
};

// Leaves on only the objects of the entry for the screen's shape, upright or on its side.
class AspectDependedObjects : public Component {
 public:
  std::vector<TargetApect> targetApects;

  void InitObjects();
  void OnCreate() override { InitObjects(); }
  void OnResize() override { InitObjects(); }
};

// Chooses the width of its object's box collider by the screen's shape.
class ColliderSize : public Component {
 public:
  float XSize4x3 = 0;
  float XSize16x9 = 0;

  void OnFirstFrame() override { Fit(); }
  void OnResize() override { Fit(); }

 private:
  void Fit();
};

}  // namespace boats
