/*
 * Simulates the particle systems. UpdateAll goes through the enabled ones and calls Advance, which
 * moves the living particles, then emits new ones, then measures the bounds that drawing and
 * visibility use. Play, Pause, Stop and Clear act on a whole family of systems, EmitAt on one
 * alone. A system that is stopped or ends its only cycle is Fading while particles remain, and
 * Stopped once they are gone.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/roster.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kPrewarmStep = 0.1f;
constexpr float kShortestCycle = 0.01f;
constexpr float kSleepDistance = 40;
// A longer move in one frame is a jump to a new place, which leaves no trail.
constexpr float kLongestStride = 5;

Roster<ParticleSystem> systems;

// Gives 0 for an empty list as well, so callers must check for that before they index.
int AnyIndex(size_t count) { return count < 2 ? 0 : Random::Range(0, static_cast<int>(count)); }

// Gives an offset from the emitter's center, with size as the full extent: in a box 4 wide, a
// random 0.75 lands 1 to the right.
Vec2 PlaceIn(EmitterShape shape, Vec2 size, const std::vector<Vec2>& points) {
  if (shape == EmitterShape::Points) return points.empty() ? Vec2(0) : points[AnyIndex(points.size())];
  if (shape == EmitterShape::Point) return {0, 0};
  if (shape == EmitterShape::Circle) return Random::InsideUnitCircle() * size / 2.0f;
  return (Vec2{Random::Value(), Random::Value()} - 0.5f) * size;
}

}  // namespace

float ParticleRange::Draw() const { return min == max ? min : glm::mix(min, max, Random::Value()); }

void ParticleSystem::UpdateAll(float deltaTime) {
  const Handle<Camera> camera = Camera::Main();
  const float viewerX = camera ? camera->object.Position().x : 0;
  systems.ForEach([&](ParticleSystem& system) {
    // Such a paused system still advances, so its particles live out their time, but no new ones
    // come because it is not Emitting.
    const bool isRunningOut = system.IsPaused() && !system.freezesWhenPaused;
    if (!system.IsPlaying() && !isRunningOut) return;
    const Vec2 position = system.object.Position2D();
    const bool isFar =
        camera && !system.IsVisible() && std::abs(position.x - viewerX) > kSleepDistance + system.shapeSize.x;
    // Only endless emitters sleep when far from the camera; a single run or a fading system must
    // go on to reach its end.
    if (!isFar || !system.loop || system._state != State::Emitting) system.Advance(deltaTime);
    // Kept up while asleep too, or waking would lay a trail along the way moved meanwhile.
    system._lastPosition = position;
  });
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  systems.Add(this);
  if (playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  systems.Remove(this);
  _state = State::Stopped;
  particles.clear();
}

std::vector<Handle<ParticleSystem>> ParticleSystem::Family() const { return object.GetAllInChildren<ParticleSystem>(); }

void ParticleSystem::Play() {
  for (const auto& system : Family()) system->Start();
}

void ParticleSystem::Pause() {
  for (const auto& system : Family()) {
    // The check keeps a second Pause from storing Paused as the state to return to.
    if (system->IsPlaying()) system->_stateBeforePause = std::exchange(system->_state, State::Paused);
  }
}

void ParticleSystem::Stop() {
  // Applies to paused systems too: frozen particles start to move again and run out.
  for (const auto& system : Family()) system->_state = system->particles.empty() ? State::Stopped : State::Fading;
}

void ParticleSystem::Clear() {
  for (const auto& system : Family()) system->particles.clear();
}

void ParticleSystem::Emit(int count) { EmitAt(object.Position2D(), count); }

void ParticleSystem::EmitAt(Vec2 worldPosition, int count) {
  if (!Enabled() || !object.ActiveInHierarchy()) return;
  for (int i = 0; i < count; ++i) Spawn(worldPosition - object.Position2D());
  // A stopped system is not advanced, so its new particles would hang still; Fading lets them live
  // and then stops it.
  if (IsStopped()) _state = State::Fading;
  MeasureBounds();
}

void ParticleSystem::Start() {
  if (!Enabled() || !object.ActiveInHierarchy() || _state == State::Emitting) return;
  _lastPosition = object.Position2D();
  // Read before the state changes. Only a system paused while Emitting keeps its time and owed
  // particles; one paused while Fading begins a new cycle.
  const bool resumes = IsPaused() && _stateBeforePause == State::Emitting;
  _state = State::Emitting;
  if (resumes) return;
  _time = 0;
  _owed = 0;
  _justStarted = true;
}

void ParticleSystem::Advance(float deltaTime) {
  // Warming up waits for the first frame, when whoever made the system has put it in its place.
  if (std::exchange(_justStarted, false)) {
    // Without this, the move from where the system was made to its place would count as a stride
    // and leave a trail.
    _lastPosition = object.Position2D();
    if (prewarm && loop) {
      // The flag is already cleared, so these inner calls do not warm up again. The longest
      // lifetime is enough to fill the system: 2 seconds take about 20 steps.
      for (float left = startLifetime.max; left > 0; left -= kPrewarmStep) Advance(kPrewarmStep);
    }
  }
  // Moving comes before emitting, so new particles are first drawn at age 0 where they were
  // spawned.
  MoveParticles(deltaTime);
  if (_state == State::Emitting) RunEmitter(deltaTime);
  if (_state == State::Fading && particles.empty()) _state = State::Stopped;
  MeasureBounds();
}

void ParticleSystem::MoveParticles(float deltaTime) {
  if (particles.empty()) return;
  const Affine toWorld = worldSpace ? Affine() : ToWorld();
  // Exponential decay makes drag independent of the frame rate: two half steps keep as much speed
  // as one whole step.
  const float speedKept = std::exp(-drag * deltaTime);
  for (Particle& particle : particles) {
    const Vec2 acceleration = Vec2(forceX.Mix(particle.luck), forceY.Mix(particle.luck) - kGravity * gravity);
    particle.age += deltaTime;
    // Forces are given in world directions, so they are turned into the particles' space; gravity
    // pulls down even when the object is rotated.
    particle.velocity = particle.velocity * speedKept + toWorld.UndoForVector(acceleration) * deltaTime;
    particle.position += particle.velocity * deltaTime;
    particle.rotation += particle.spin * deltaTime;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmitter(float deltaTime) {
  const float cycle = std::max(duration, kShortestCycle);
  Vec2 stride = object.Position2D() - _lastPosition;
  if (glm::length(stride) > kLongestStride) stride = {0, 0};
  // Fractions carry over to later steps: 25 a second at 0.02 seconds owes 0.5 a step, so one
  // particle comes every second step.
  if (emissionEnabled) _owed += rateOverTime * deltaTime + rateOverDistance * glm::length(stride);
  const float due = std::floor(_owed);
  _owed -= due;
  // Spread along the way that the object came, so that a fast trail has no gaps.
  for (float i = 0; i < due; ++i) Spawn(-stride * (i / due));

  EmitBursts(_time, _time + deltaTime);
  _time += deltaTime;
  if (_time < cycle) return;
  if (loop) {
    _time = std::fmod(_time, cycle);
    // The rest of the step belongs to the new cycle: with a cycle of 1, a step of 0.1 from 0.95
    // wraps to 0.05 and plays the bursts before that.
    EmitBursts(0, _time);
  } else {
    _time = cycle;
    _state = State::Fading;
  }
}

// Includes from but not to, so a burst on the border of two steps plays once, and a step of length
// 0 plays none.
void ParticleSystem::EmitBursts(float from, float to) {
  for (const ParticleBurst& burst : bursts) {
    if (!emissionEnabled || burst.time < from || burst.time >= to) continue;
    for (int i = 0; i < burst.count; ++i) Spawn({0, 0});
  }
}

void ParticleSystem::Spawn(Vec2 worldOffset) {
  // Particles over the limit are lost, not put off until there is room.
  if (ParticleCount() >= maxParticles) return;
  Particle particle;
  particle.position = Rotated(PlaceIn(shape, shapeSize, shapePoints), shapeRotation);
  // The spread lies evenly around the heading: 30 degrees about 90 gives 75 to 105.
  const float heading = direction + shapeRotation + Random::Range(-spread / 2, spread / 2);
  particle.velocity = Rotated({startSpeed.Draw(), 0}, heading);
  particle.lifetime = startLifetime.Draw();
  particle.size = startSize.Draw();
  particle.rotation = startRotation.Draw();
  particle.spin = spin.Draw();
  particle.luck = Random::Value();
  particle.color = palette.empty() ? startColor : startColor * palette[AnyIndex(palette.size())];
  particle.sprite = AnyIndex(sprites.size());

  const Affine toWorld = ToWorld();
  if (worldSpace) {
    particle.position = toWorld.Apply(particle.position) + worldOffset;
    particle.velocity = toWorld.ApplyToVector(particle.velocity);
    // Draw leaves out the object's transform for world-space particles, so its scale must go into
    // the size here.
    particle.size *= glm::length(toWorld.x);
  } else {
    // Particles in local space need the offset undone, since Draw applies the object's transform
    // to them.
    particle.position += toWorld.UndoForVector(worldOffset);
  }
  // Draw and ColorOf divide by the lifetime, so it must be above 0.
  if (particle.lifetime > 0) particles.push_back(particle);
}

Handle<ParticleSystem> AddParticles(Object parent, std::string_view picture, Vec2 position, int order) {
  const Object object = parent ? parent.AddChild("Particles", position) : Object::Create("Particles", position);
  const Handle<ParticleSystem> system = object.Add<ParticleSystem>();
  // Without a picture the list stays empty, and Draw uses the plain disc.
  if (!picture.empty()) system->sprites = {Sprite::Find(picture)};
  system->sortingOrder = order;
  return system;
}

Handle<ParticleSystem> AddBurst(Object parent, std::string_view picture, int count, Vec2 position, int order) {
  const Handle<ParticleSystem> system = AddParticles(parent, picture, position, order);
  // Adding the component may already have started it; with no particles yet, this leaves it
  // Stopped until Play.
  system->Stop();
  system->playOnEnable = false;
  system->loop = false;
  system->duration = kShortestCycle;
  // At time 0 the burst falls in the first step after Play, and the short cycle then ends the
  // emitting.
  system->bursts = {{0, count}};
  return system;
}

}  // namespace engine
