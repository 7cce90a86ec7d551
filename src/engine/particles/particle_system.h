#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// A constant, or two limits between which each particle draws its own value.
struct ParticleRange {
  ParticleRange(float value = 0) : min(value), max(value) {}
  ParticleRange(float min, float max) : min(min), max(max) {}
  float Draw() const;
  float Mix(float share) const { return min + (max - min) * share; }

  float min;
  float max;
};

struct ParticleBurst {
  float time = 0;  // Seconds into each cycle.
  int count = 0;
};

enum class EmitterShape {
  Point,
  Box,     // Anywhere inside `shapeSize`.
  Circle,  // Anywhere inside the ellipse of `shapeSize`.
  Points,  // At any one of `shapePoints`.
};

// Places and velocities are in the world, or in the system's own space when it is not `worldSpace`.
struct Particle {
  Vec2 position{};
  Vec2 velocity{};
  float age = 0;
  float lifetime = 0;
  float size = 0;
  float rotation = 0;
  float spin = 0;
  float luck = 0;  // 0 to 1: its share of the force ranges, and the phase of its sway.
  Color color{};
  int sprite = 0;
};

// Emits, moves and draws particles. Any field may change at any time. Deactivating the object stops and clears it.
class ParticleSystem : public Renderer {
 public:
  // The frame loop's call. Looping systems far outside the view stand still.
  static void UpdateAll(float deltaTime);

  // Goes on after a pause, and starts a cycle unless one is running. These four reach the systems below it too.
  void Play();
  void Pause();
  // Ends emission; the living particles live on.
  void Stop();
  void Clear();
  // At once, playing or not.
  void Emit(int count);
  void EmitAt(Vec2 worldPosition, int count);

  // From Play until emission has ended and the last particle has died, except while paused.
  bool IsPlaying() const { return _state == State::Emitting || _state == State::Fading; }
  bool IsPaused() const { return _state == State::Paused; }
  bool IsStopped() const { return _state == State::Stopped; }
  // Seconds into the cycle.
  float PlaybackTime() const { return _time; }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  void OnEnable() override;
  void OnDisable() override;
  Rect Bounds() const override;
  Rect LocalBounds() const override { return _bounds; }
  void Draw(Batch& batch) override;

  float duration = 1;  // Of a cycle, in seconds.
  bool loop = true;
  bool playOnEnable = true;
  bool prewarm = false;           // A looping system starts as if it had run for a lifetime.
  bool worldSpace = true;         // Particles take the object's scale and turn at birth, then stay behind.
  bool freezesWhenPaused = true;  ///< Otherwise a pause holds only the emission.
  int maxParticles = 300;

  bool emissionEnabled = true;
  float rateOverTime = 0;      // Particles a second.
  float rateOverDistance = 0;  // Particles for each world unit that the object moves.
  std::vector<ParticleBurst> bursts;

  EmitterShape shape = EmitterShape::Point;
  Vec2 shapeSize{1, 1};
  std::vector<Vec2> shapePoints;
  float shapeRotation = 0;  // Turns the shape and `direction`.
  float direction = 90;     // Degrees from the object's x axis.
  float spread = 360;       // The whole fan round `direction`.

  ParticleRange startLifetime = 1;
  ParticleRange startSpeed = 1;
  ParticleRange startSize = 0.3f;  // The longer painted side of the sprite, in world units.
  ParticleRange startRotation = 0;
  ParticleRange spin = 0;  // Degrees a second.
  Color startColor{1, 1, 1, 1};
  std::vector<Color> palette;   // When not empty, each particle takes one of these, times `startColor`.
  std::vector<Sprite> sprites;  // Each particle takes one; a plain disc when empty.

  float gravity = 0;         // 1 falls like a body; below 0 rises.
  ParticleRange forceX = 0;  // A steady acceleration along the world's axes.
  ParticleRange forceY = 0;
  float drag = 0;  // The rate at which speed is lost, per second.
  float sway = 0;  // How far particles swing from side to side.
  float swayPeriod = 2;
  bool alignToVelocity = false;  // The sprite's x axis points along the motion.
  bool standsOnAnchor = false;   // The sprite has its anchor on the particle, in place of its middle.

  // Factors over the life, 0 to 1. An empty curve is 1.
  Curve sizeOverLife;
  Curve alphaOverLife;
  // The shares of the life over which a particle appears and vanishes.
  float fadeIn = 0;
  float fadeOut = 0.3f;

  std::vector<Particle> particles;

 private:
  enum class State { Stopped, Emitting, Fading, Paused };

  std::vector<Handle<ParticleSystem>> Family() const;
  void Start();
  void Advance(float deltaTime);
  void MoveParticles(float deltaTime);
  void RunEmitter(float deltaTime);
  void EmitBursts(float from, float to);
  void Spawn(Vec2 worldOffset);
  void MeasureBounds();
  Color ColorOf(const Particle& particle) const;

  State _state = State::Stopped;
  State _stateBeforePause = State::Stopped;
  bool _justStarted = false;
  float _time = 0;
  float _owed = 0;  // The fraction of a particle that the rates have added up to.
  Vec2 _lastPosition{};
  Rect _bounds{};
};

// A new child with a looping system that emits nothing until it is given a rate or bursts. `picture` may be empty.
Handle<ParticleSystem> AddParticles(Object parent, std::string_view picture, Vec2 position = {0, 0}, int order = 0);
// The same, set to throw `count` particles each time it is played.
Handle<ParticleSystem> AddBurst(Object parent, std::string_view picture, int count, Vec2 position = {0, 0},
                                int order = 0);

}  // namespace engine
