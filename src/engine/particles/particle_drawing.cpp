/*
 * Draws the particles and measures the box around them. MeasureBounds, which Advance and EmitAt
 * call last, keeps the box that Bounds gives for a world-space system. Draw builds a pose for each
 * particle from its size, turn and sway, and takes its color from ColorOf.
 */
#include <algorithm>
#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/render/batch.h"

namespace engine {
namespace {

// How far a particle may reach from its place, in sizes: it may be turned and may have grown.
constexpr float kReach = 3;

float Factor(const Curve& curve, float share) { return curve.Empty() ? 1 : curve.Evaluate(share); }

// A length of 0 means no ramp; with length 0.2, a share of 0.1 gives 0.5.
float Ramp(float share, float length) { return length > 0 ? std::min(share / length, 1.0f) : 1; }

}  // namespace

void ParticleSystem::MeasureBounds() {
  if (particles.empty()) return;
  _bounds = {particles[0].position, particles[0].position};
  for (const Particle& particle : particles) {
    const float reach = particle.size * kReach + std::abs(sway);
    _bounds = {glm::min(_bounds.min, particle.position - reach), glm::max(_bounds.max, particle.position + reach)};
  }
}

Rect ParticleSystem::Bounds() const {
  if (particles.empty()) return {object.Position2D(), object.Position2D()};
  return worldSpace ? _bounds : Renderer::Bounds();
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  const float life = std::min(particle.age / particle.lifetime, 1.0f);
  Color result = particle.color;
  result.a *= Factor(alphaOverLife, life) * Ramp(life, fadeIn) * Ramp(1 - life, fadeOut);
  return result;
}

void ParticleSystem::Draw(Batch& batch) {
  // Read before the loop, which overwrites batch.transform.
  const Affine space = worldSpace ? Affine() : batch.transform;
  const Sprite disc = Sprite::Disc();
  for (const Particle& particle : particles) {
    // The cast makes a negative index huge, so it too falls back to the disc.
    const Sprite& sprite = static_cast<size_t>(particle.sprite) < sprites.size() ? sprites[particle.sprite] : disc;
    if (!sprite) continue;
    const Rect painted = sprite.Bounds();
    // Fits the longer painted side to the size: 4 by 2 at size 1 gives a scale of 0.25.
    const float scale = particle.size * Factor(sizeOverLife, particle.age / particle.lifetime) /
                        std::max(painted.Size().x, painted.Size().y);
    float angle = glm::radians(particle.rotation);
    if (alignToVelocity) angle += std::atan2(particle.velocity.y, particle.velocity.x);
    const Vec2 axis = Vec2(std::cos(angle), std::sin(angle)) * scale;
    // luck shifts the phase, so particles do not swing in step; a sway of 0 skips the division by
    // swayPeriod.
    const float swing =
        sway == 0 ? 0 : sway * std::sin(glm::radians(360 * (particle.age / swayPeriod + particle.luck)));

    Affine pose{.x = axis, .y = {-axis.y, axis.x}};
    // Puts the painted center, not the sprite's origin, on the particle, unless standsOnAnchor is
    // set.
    pose.origin = particle.position + Vec2(swing, 0) - pose.ApplyToVector(standsOnAnchor ? Vec2(0) : painted.Center());
    batch.transform = space * pose;
    batch.DrawSprite(sprite, ColorOf(particle));
  }
}

}  // namespace engine
