/*
 * Turns scene, trigger and island events into on and off states for colliders, particles and an
 * animator's bool. The subscriptions are made on the first frame, so earlier events change nothing
 * here.
 */
#include "ride/boat/boat_switches.h"

#include "common/constants_boat.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "ride/islands/island.h"
#include "shell/scenes/scene_transition.h"

namespace boats {

void TransformerBoatCollidersController::OnFirstFrame() {
  SceneTransition::onBoatsLoaded.Add(this, &TransformerBoatCollidersController::EnableColliders);
  SceneTransition::onMiniGameLoadStart.Add(this, &TransformerBoatCollidersController::DisableColliders);
}

void TransformerBoatCollidersController::SetColliders(bool enabled) {
  for (const auto& collider : _colliders) collider->SetEnabled(enabled);
}

// Enter and exit share this path. Contacts are not counted: the latest one with a tagged collider
// decides.
void BoatCollisionDetector::React(Handle<Collider> other, bool inside) {
  if (!other || !other->object.HasTag(ConstantsBoat::boatTag)) return;
  _animator->SetBool(parameterName, inside);
  SetEmission(inside);
}

void BoatCollisionDetector::SetEmission(bool enabled) {
  for (const auto& system : _particles) system->emissionEnabled = enabled;
}

void BathBoat::OnFirstFrame() {
  // The last argument is bound to the event, so opening hides the bubbles and closing shows them.
  Island::onOpenAction.Add(this, &BathBoat::ShowParticle, false);
  Island::onCloseAction.Add(this, &BathBoat::ShowParticle, true);
}

void BathBoat::ShowParticle(bool shown) { _particle->object.SetActive(shown); }

}  // namespace boats
