/*
 * Two kinds of firework: one restarts its particles in physics steps after a car or boat has
 * touched its trigger, the other switches on a list of objects when called.
 */
#include "ride/road/fireworks.h"

#include "common/constants_boat.h"
#include "engine/physics/collider.h"

namespace boats {
namespace {

constexpr float kLeastVolume = 0.6f;

}  // namespace

void FinishFirework::OnTriggerEnter(Handle<Collider> other) {
  if (other->object.HasTag("Car") || other->object.HasTag(ConstantsBoat::boatTag)) isStarted = true;
}

void FinishFirework::OnPhysicsStep() {
  if (!isStarted) return;
  for (const auto& firework : particles) {
    if (firework->IsPlaying()) continue;
    firework->Play();
    // Each restart gets its own random clip; without clips it is silent.
    if (!clips.empty()) _source->PlayOneShot(GetRandomElement(clips), Random::Range(kLeastVolume, 1.f));
  }
}

void FinishFireworks2::StartFireWorks() {
  for (const Object firework : partciles) {
    if (firework) firework.SetActive(true);
  }
}

}  // namespace boats
