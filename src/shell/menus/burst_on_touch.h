#pragma once

#include "common/prelude.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"

namespace boats {

// Plays its particles under a finger that lands on its object's collider.
class BurstOnTouch : public Component, public PointerHandler {
 public:
  Handle<ParticleSystem> particles;
  int count = 1;

  void OnPointerDown(const PointerEvent& event) override {
    particles->EmitAt(Camera::Main()->ScreenToWorld(event.position), count);
  }
};

}  // namespace boats
