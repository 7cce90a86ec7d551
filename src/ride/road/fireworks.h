#pragma once

#include "common/prelude.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"

namespace boats {

// From the moment the boat enters its trigger, each firework goes off again as soon as it has burnt out.
class FinishFirework : public Component {
 public:
  std::vector<Handle<ParticleSystem>> particles;
  std::vector<AudioClip> clips;
  bool isStarted = false;

  void OnFirstFrame() override { _source = object.Add<AudioSource>(); }
  void OnTriggerEnter(Handle<Collider> other) override;
  void OnPhysicsStep() override;

 private:
  Handle<AudioSource> _source;
};

// The finale, which the finish starts as the hero jumps ashore.
class FinishFireworks2 : public Component {
 public:
  static inline Handle<FinishFireworks2> instance;

  std::vector<Object> partciles;

  void StartFireWorks();
  void OnCreate() override { instance = this; }
};

}  // namespace boats
