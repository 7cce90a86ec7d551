#include "content/life/finale.h"

#include "content/ride/world_layout.h"
#include "content/zones/zone_parts.h"
#include "engine/render/rig.h"
#include "ride/road/fireworks.h"

namespace boats {
namespace {

struct Rocket {
  Vec2 place;  // From the waterline under the boathouse.
  float size;
  float seconds;  // All differ, so that they soon go off one after another.
  unsigned outerColour;
  unsigned innerColour;
};

constexpr Rocket kRockets[] = {
    {{-19, 5.4f}, 1, 1.9f, 0xFF8FAB, 0xFFE88A},       {{-14.2f, 4.8f}, 0.9f, 1.45f, 0xFFCE33, 0xFF8A73},
    {{-10.4f, 6}, 1.1f, 2.2f, 0x7DE6D4, 0xFFFFFF},    {{-5, 5.9f}, 1, 1.7f, 0xFF8A73, 0xFFE88A},
    {{-0.2f, 5.4f}, 0.85f, 2.5f, 0xC4A1F7, 0xFFC2CF},
};
constexpr float kFountainX[] = {-8.6f, -4.4f};
constexpr float kQuayY = 0.8f;
constexpr Rect kFinishLine{{-22, -10}, {-18, 20}};
constexpr int kOrder = Order::kHeroAshore - 1;

// Sparks of one speed, which the air stops in a ring.
Handle<ParticleSystem> AddRing(Object parent, std::string_view picture, int count, float radius, float seconds,
                               unsigned colour) {
  constexpr float kDrag = 3.2f;
  const auto ring = AddBurst(parent, picture, count, {}, kOrder);
  ring->night = NightTint::None;
  ring->duration = 0.1f;
  ring->startColor = Color::Hex(colour);
  ring->startSpeed = {0.88f * radius * kDrag, radius * kDrag};
  ring->drag = kDrag;
  ring->gravity = 0.06f;
  ring->startLifetime = {0.8f * seconds, seconds};
  ring->startSize = {0.22f * radius, 0.34f * radius};
  ring->sizeOverLife = {{0, 0.4f}, {0.15f, 1}, {0.6f, 0.85f}, {1, 0.1f}};
  return ring;
}

Handle<ParticleSystem> AddRocket(Object port, const Rocket& rocket) {
  const auto outer = AddRing(port.AddChild("Rocket", rocket.place), "particles/ember", 44, 2.4f * rocket.size,
                             rocket.seconds, rocket.outerColour);
  outer->alignToVelocity = true;
  outer->gravity = 0;
  AddRing(outer->object, "particles/twinkle", 18, 1.35f * rocket.size, rocket.seconds, rocket.innerColour)->spin = {-90,
                                                                                                                    90};
  return outer;
}

Object AddFountain(Object port, float x) {
  const auto sparks = AddParticles(port, "particles/twinkle", {x, kQuayY}, kOrder);
  sparks->night = NightTint::None;
  sparks->palette = {Color::Hex(0xFFE88A), Color::Hex(0xFFCE33), Color::Hex(0xFFFFFF)};
  sparks->rateOverTime = 40;
  sparks->spread = 20;
  sparks->startSpeed = {5, 8};
  sparks->startSize = {0.2f, 0.45f};
  sparks->startLifetime = {0.9f, 1.3f};
  sparks->spin = {-200, 200};
  sparks->gravity = 0.8f;
  sparks->object.SetActive(false);
  return sparks->object;
}

}  // namespace

void AddFireworks(Object parent) {
  const Object port = parent.AddChild("Fireworks", {World::kFinishPortX, World::kWaterLevel});
  const auto rockets = AddArea(port, "Fuse", kFinishLine).Add<FinishFirework>();
  for (const Rocket& rocket : kRockets) rockets->particles.push_back(AddRocket(port, rocket));
  rockets->clips = {AudioClip::Find("ports/firework_pop"), AudioClip::Find("ports/firework_glitter")};
  const auto fountains = port.Add<FinishFireworks2>();
  for (const float x : kFountainX) fountains->partciles.push_back(AddFountain(port, x));
}

}  // namespace boats
