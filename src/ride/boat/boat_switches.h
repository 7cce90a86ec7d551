#pragma once

#include <string>
#include <vector>

#include "common/prelude.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace boats {

// Keeps the colliders of a boat's folding parts out of the garage.
class TransformerBoatCollidersController : public Component {
 public:
  std::vector<Handle<Collider>> _colliders;

  void EnableColliders() { SetColliders(true); }
  void DisableColliders() { SetColliders(false); }

  void OnFirstFrame() override;

 private:
  void SetColliders(bool enabled);
};

// A trigger that holds an animator's bool, and emits particles, while the boat is inside.
class BoatCollisionDetector : public Component {
 public:
  std::vector<Handle<ParticleSystem>> _particles;
  std::string parameterName;
  Handle<Animator> _animator;

  void OnFirstFrame() override { SetEmission(false); }
  void OnTriggerEnter(Handle<Collider> other) override { React(other, true); }
  void OnTriggerExit(Handle<Collider> other) override { React(other, false); }

 private:
  void React(Handle<Collider> other, bool inside);
  void SetEmission(bool enabled);
};

// Keeps the tub's soap bubbles from drifting over an open island.
class BathBoat : public Component {
 public:
  Handle<ParticleSystem> _particle;

  void OnFirstFrame() override;

 private:
  void ShowParticle(bool shown);
};

}  // namespace boats
