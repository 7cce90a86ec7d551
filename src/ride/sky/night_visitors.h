#pragma once

#include "common/prelude.h"

namespace engine {
class ParticleSystem;
}

// The moon and the fireflies: there is one of each, which turns up ahead of the viewer at nightfall.
namespace boats {

class NightVisitor : public Component {
 public:
  Template _prefab;
  float _interval = 10;  // How far to the viewer's right.

  void OnCreate() override;

 protected:
  NightVisitor() = default;

  void BringAhead();

  Object _instance;
};

class PoolingMoon : public NightVisitor {
 public:
  void ActivateMoon();
  void DeactivateMoon();
};

class PoolingFireFlies : public NightVisitor {
 public:
  void ActivateFireFlies();
  void DeactivateFireFlies();
};

// Drives the animator on its object.
class MoonController : public Component {
 public:
  std::string _boolAppear = "appear";

  void ActivateMoon() { SetAppear(true); }
  void DeactivateMoon() { SetAppear(false); }

 private:
  void SetAppear(bool appear);
};

// Switches the particle system on its object, and the object with it.
class FireFliesController : public Component {
 public:
  void EnableFireFlies();
  void DisableFireFlies();

  void OnCreate() override;

 private:
  Handle<ParticleSystem> _particles;
};

}  // namespace boats
