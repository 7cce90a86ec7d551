#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/water/buoyancy.h"
#include "engine/water/wave_field.h"

namespace engine {

class ParticleSystem;
class Rigidbody;

// A water surface that rests at its object's height. It carries every dynamic body with a solid collider: light ones
// float and heavy ones sink, unless a Floater says otherwise. Waves are simulated around the main camera only.
class Water : public Component {
 public:
  float left = -1000;  // The world x of its two ends.
  float right = 1000;
  bool carriesBodies = true;
  float swell = 1;       // The strength of the waves that never rest.
  float swellShift = 0;  // Sets two waters' swells apart, in seconds.

  // Moved to where a body falls in and played there, after onSplash has had its say.
  Handle<ParticleSystem> splashParticles;
  Handle<ParticleSystem> splashCrown;  // A child of those, sized to the body and its speed.
  Handle<ParticleSystem> tapParticles;
  std::vector<AudioClip> splashClips;  // From the softest splash to the hardest.

  Event<float> onSplash;                  // The speed of the body.
  Event<AudioClip, float> onSplashSound;  // The clip and its volume.

  // The world y of the surface; none beyond the ends.
  std::optional<float> HeightAt(float x) const;
  // The world y of the surface at rest.
  float Level() const;

  // Sets the surface near x moving upward at the velocity.
  void MakeWave(float x, float width, float velocity);
  void PlayTapSplash(Vec2 point, float particleSpeed);

  void OnPhysicsStep() override;

 private:
  float SwellAt(float x) const;
  void Carry(Rigidbody& body, std::map<uint64_t, float>& submerged);
  void Splash(float x, float width, float velocity);

  WaveField _waves;
  float _focusX = 0;
  std::map<uint64_t, float> _submerged;  // Each body's share under water in the last step, by its serial number.
};

}  // namespace engine
