/*
 * Moves two particle systems to the boat's point of contact: one is played at the strike, and the
 * other emits until the contact ends.
 */
#include "ride/sea/sand_particles.h"

#include "common/constants_boat.h"
#include "engine/physics/collision.h"

namespace boats {
namespace {

bool IsBoat(const Collision& collision) { return collision.object && collision.object.HasTag(ConstantsBoat::boatTag); }

}  // namespace

void SandParticles::OnCollisionEnter(const Collision& collision) {
  if (!IsBoat(collision)) return;
  _sandCollideParticles->object.SetPosition(Vec3(collision.point, 0));
  _sandCollideParticles->Play();
  // Brings the scraping sand to this contact before emission starts, so that none appears at the
  // previous spot.
  OnCollisionStay(collision);
  _sandParticles->emissionEnabled = true;
}

void SandParticles::OnCollisionStay(const Collision& collision) {
  if (IsBoat(collision)) _sandParticles->object.SetPosition(Vec3(collision.point, 0));
}

void SandParticles::OnCollisionExit(const Collision& collision) {
  if (IsBoat(collision)) _sandParticles->emissionEnabled = false;
}

}  // namespace boats
