/*
 * Gives a piece of seabed two sand emitters that share one look, a burst and a steady trail, and
 * hands both to the SandParticles on the same object, with the trail still switched off.
 */
#include "content/life/sand_spray.h"

#include "content/ride/world_layout.h"
#include "ride/sea/sand_particles.h"

namespace boats {
namespace {

// Sets the look on an emitter that already exists and returns the same handle. Speeds spread from
// a third of `speed` up to the whole: 3 gives 1 to 3.
Handle<ParticleSystem> AsSand(Handle<ParticleSystem> sand, float speed) {
  sand->shape = EmitterShape::Box;
  sand->shapeSize = {1.6f, 0.1f};
  sand->spread = 150;
  sand->startSpeed = {speed / 3, speed};
  sand->startSize = {0.2f, 0.8f};
  sand->startLifetime = {0.7f, 1.3f};
  sand->sizeOverLife = {{0, 0.4f}, {0.4f, 1}};
  sand->spin = {-60, 60};
  sand->drag = 2.5f;
  sand->gravity = 0.1f;
  sand->fadeOut = 0.6f;
  return sand;
}

}  // namespace

void AddSandSpray(Object floor) {
  constexpr const char* kPuff = "particles/sand";
  constexpr int kOrder = Order::kSeabed + 3;
  const auto sand = floor.Add<SandParticles>();
  sand->_sandCollideParticles = AsSand(AddBurst(floor, kPuff, 16, {}, kOrder), 5.5f);
  sand->_sandParticles = AsSand(AddParticles(floor, kPuff, {}, kOrder), 3);
  sand->_sandParticles->rateOverTime = 6;
  sand->_sandParticles->rateOverDistance = 4;
  // The rates above are ready, but nothing trails until emission is enabled.
  sand->_sandParticles->emissionEnabled = false;
}

}  // namespace boats
