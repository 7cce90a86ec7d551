/*
 * Sets up the fireworks of the finish port in two independent groups under one object on the
 * waterline. The rockets are bursts handed to the component on the finish line's area, together
 * with their sounds. The fountains are steady streams that start switched off and are handed to a
 * second component as objects.
 */
#include "content/life/finale.h"

#include "content/ride/world_layout.h"
#include "content/zones/zone_parts.h"
#include "engine/render/rig.h"
#include "ride/road/fireworks.h"

namespace boats {
namespace {

struct Rocket {
  std::string_view picture;
  Vec2 place;  // From the waterline under the boathouse.
  float size;
  float seconds;  // All differ, so that they soon go off one after another.
};

// Places are relative to the port, so the row reaches from 24 to the left of it to 2.4 to the
// right.
constexpr Rocket kRockets[] = {
    {"ports/firework_flower", {-24, 5.8f}, 4.2f, 1.9f}, {"ports/firework_stars", {-18.4f, 4.8f}, 4.2f, 1.45f},
    {"ports/firework_hearts", {-10.2f, 7}, 3, 2.2f},    {"ports/firework_flower", {-5.8f, 6.7f}, 3.6f, 1.7f},
    {"ports/firework_stars", {2.4f, 7}, 3.4f, 2.5f},
};
constexpr float kFountainX[] = {-14.6f, -3.7f};  // At the ends of the string of lanterns.
constexpr float kFountainY = 4.9f;
constexpr int kBloomOrder = Order::kPort + 6;  // Before the sights, behind the lanterns.
// Also relative to the port: a strip 4 wide, centred 20 before it.
constexpr Rect kFinishLine{{-22, -10}, {-18, 20}};

// One drawn bloom that opens over the roofs.
Handle<ParticleSystem> AddRocket(Object port, const Rocket& rocket) {
  // The burst is a single particle without speed, so the picture opens on the spot instead of
  // scattering.
  const auto bloom = AddBurst(port.AddChild("Rocket", rocket.place), rocket.picture, 1, {}, kBloomOrder);
  bloom->night = NightTint::None;
  bloom->duration = 0.1f;
  bloom->startSpeed = 0;
  bloom->startSize = rocket.size;
  bloom->startLifetime = rocket.seconds;
  bloom->startRotation = {0, 360};
  bloom->fadeOut = 0.2f;
  bloom->spin = {-10, 10};
  bloom->gravity = 0.015f;
  // Opens fast, then creeps to full size. A bloom of 4.2 that lives 1.9 seconds is 2.31 wide after
  // 0.15 seconds and about 3.7 after 0.48.
  bloom->sizeOverLife = {{0, 0.05f}, {0.08f, 0.55f}, {0.25f, 0.88f}, {1, 1}};
  return bloom;
}

Object AddFountain(Object port, float x) {
  const auto sparks = AddParticles(port, "particles/twinkle", {x, kFountainY}, Order::kHeroAshore - 1);
  sparks->night = NightTint::None;
  sparks->palette = {Color::Hex(0xFFE88A), Color::Hex(0xFFCE33), Color::Hex(0xFFFFFF)};
  sparks->rateOverTime = 16;
  sparks->spread = 60;
  sparks->startSpeed = {2.5f, 4};
  sparks->startSize = {0.18f, 0.34f};
  sparks->startLifetime = {0.6f, 0.9f};
  sparks->spin = {-200, 200};
  sparks->gravity = 0.6f;
  // An inactive object throws no sparks, so the fountain stays dry until something activates the
  // object returned here.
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
