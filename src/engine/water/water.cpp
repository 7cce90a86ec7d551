/*
 * Keeps a water surface moving and lets it carry bodies. The surface is the sum of the object's
 * height, an endless swell worked out from the clock, and the simulated waves. Each physics step
 * centres the waves on the main camera and advances them, then lifts the bodies and compares each
 * one's share under water with that of the step before. A body that breaks the surface fast enough
 * sets off a wave, events, particles and a sound.
 */
#include "engine/water/water.h"

#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

struct SwellWave {
  float height;
  double length;
  double period;  // Negative for one that runs to the left.
};
// Short scallops for the eye, and a long wave that rocks what floats.
constexpr SwellWave kSwell[] = {{0.1f, 3.3, -3.1}, {0.085f, 11.5, 2.4}};

constexpr float kWhollyUnder = 0.99f;
constexpr float kSoftestSplash = 2;  // Vertical speeds.
constexpr float kHardestSplash = 11;
constexpr float kSoftestCrown = 1.1f;  // Times the width that splashes.
constexpr float kHardestCrown = 1.7f;
constexpr float kSoftestVolume = 0.35f;
constexpr float kWavePerSpeed = 0.07f;  // For each unit of the body's width.
constexpr float kFullSplashWidth = 4;

}  // namespace

float Water::Level() const { return object.Position().y; }

std::optional<float> Water::HeightAt(float x) const {
  if (x < left || x > right) return {};
  return Level() + SwellAt(x) + _waves.OffsetAt(x);
}

// The strength falls from full at 32 units from the focus to none at 40, so at 36 it is half. The
// swell comes from the clock alone and needs no state.
float Water::SwellAt(float x) const {
  // It dies away beyond the simulated stretch, so that what floats out there can fall asleep.
  const float strength = swell * InverseLerp(WaveField::kReach, WaveField::kReach * 0.8f, std::abs(x - _focusX));
  if (strength == 0) return 0;
  float offset = 0;
  for (const SwellWave& wave : kSwell) {
    // Worked out in double and stripped of whole turns before the cast, as a float would lose the
    // fraction once the clock has run for long. For example, 1234.25 turns leave 0.25, which is a
    // crest.
    const double turns = x / wave.length - (Time::PreciseNow() + swellShift) / wave.period;
    offset += wave.height * std::sin(2 * kPi * static_cast<float>(turns - std::floor(turns)));
  }
  return strength * offset;
}

void Water::MakeWave(float x, float width, float velocity) { _waves.SetVelocity(x, width, velocity); }

void Water::PlayTapSplash(Vec2 point, float particleSpeed) {
  if (!splashClips.empty()) onSplashSound.Raise(splashClips.front(), 1);
  if (!tapParticles) return;
  tapParticles->startSpeed = {particleSpeed / 2, particleSpeed};
  tapParticles->object.SetPosition(point);
  tapParticles->Stop();
  tapParticles->Play();
}

void Water::OnPhysicsStep() {
  // Without a main camera the focus stays where it was.
  if (const auto camera = Camera::Main()) _focusX = camera->object.Position().x;
  _waves.Step(Time::kPhysicsStep, _focusX);
  if (!carriesBodies) return;
  // Built afresh each step, so a body that is gone or no longer has a hull drops out, and counts
  // as new if it comes back.
  std::map<uint64_t, float> submerged;
  Physics::ForEachBody([&](Rigidbody& body) {
    if (body.IsDynamic() && body.simulated) Carry(body, submerged);
  });
  _submerged = std::move(submerged);
}

void Water::Carry(Rigidbody& body, std::map<uint64_t, float>& submerged) {
  const auto known = _submerged.find(body.Serial());
  // None means that the last step did not know the body, which differs from a share of 0. A body
  // that first appears in the water therefore makes no splash.
  const std::optional<float> before = known == _submerged.end() ? std::nullopt : std::optional(known->second);
  const float x = body.Position().x;
  const bool inReach = std::abs(x - _focusX) < WaveField::kReach;
  // A sleeper is left alone where no waves reach it, or deep down. One at the surface within reach
  // is still carried, since waves must be able to rock it. Its share is copied on, or it would
  // count as new when it wakes.
  if (before && body.IsSleeping() && (!inReach || *before > kWhollyUnder)) {
    submerged[body.Serial()] = *before;
    return;
  }

  const std::optional<Hull> hull = HullOf(body);
  if (!hull) return;
  const float now = submerged[body.Serial()] = ApplyBuoyancy(body, *hull, *this);
  if (!before || !inReach) return;
  const bool fellIn = *before == 0 && now > 0 && body.velocity.y < -kSoftestSplash;
  // For example, a share that drops from 1 to 0.95 while the body rises at 3.
  const bool surfaced = *before > kWhollyUnder && now <= kWhollyUnder && body.velocity.y > kSoftestSplash;
  if (fellIn || surfaced) Splash(x, hull->size.x, body.velocity.y);
}

void Water::Splash(float x, float width, float velocity) {
  const float speed = std::min(std::abs(velocity), kHardestSplash);
  // A falling body pushes the surface down and a rising one lifts it. A body 1 wide that falls at
  // 5 counts as 2 wide and gives -5 * 2 * 0.07 = -0.7.
  MakeWave(x, width, Sign(velocity) * speed * std::max(width, 2.f) * kWavePerSpeed);

  // Narrow bodies splash more softly. A width of 2 gives a size of 0.75, so a speed of 6 counts as
  // 4.5 and the force is (4.5 - 2) / 9, about 0.28.
  const float size = Lerp(0.5f, 1, width / kFullSplashWidth);
  const float force = InverseLerp(kSoftestSplash, kHardestSplash, speed * size);
  onSplash.Raise(speed * size);
  if (splashCrown) splashCrown->startSize = (width + 1) * Lerp(kSoftestCrown, kHardestCrown, force);
  if (splashParticles) {
    splashParticles->shapeSize.x = width;
    splashParticles->object.SetPosition(Vec2(x, HeightAt(x).value_or(Level())));
    splashParticles->Stop();
    splashParticles->Play();
  }
  if (splashClips.empty()) return;
  // The check above keeps size() - 1 from wrapping round. With three clips, a force of 0.28 gives
  // 0.56, which rounds to the middle one.
  const auto clip = static_cast<size_t>(std::round(force * static_cast<float>(splashClips.size() - 1)));
  onSplashSound.Raise(splashClips[clip], Lerp(kSoftestVolume, 1, force));
}

}  // namespace engine
