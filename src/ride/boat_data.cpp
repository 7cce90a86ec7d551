/*
 * Keeps the chosen boat alive across scene loads and switches it between shown, hidden, simulated
 * and frozen. Scene events drive most of this: leaving by a door hides and then destroys the boat,
 * a loaded map freezes it, and a mini-game load records where it stood. SetBoatInMemory fills the
 * handles that the other methods rely on, so it has to come before BoatInit or ExitFromColoring.
 */
#include "ride/boat_data.h"

#include "engine/physics/rigidbody.h"
#include "persistence/user_preferences.h"
#include "ride/boat/boat_drag.h"
#include "ride/boat/boat_particles.h"
#include "ride/boat/boat_view.h"
#include "ride/cargo/drop_to_boat.h"
#include "ride/hero/hero.h"
#include "shell/scenes/scene_transition.h"

namespace boats {

void BoatData::OnFirstFrame() {
  SceneTransition::onOutDoorLoadStart.AddOnce(this, &BoatData::HideBoat);
  SceneTransition::onOutDoorLoadStarted.AddOnce(this, &BoatData::DestroyBoatInMemory);
  SceneTransition::onMapLoaded.AddOnce(this, &BoatData::SetBoatInactive);
  SceneTransition::onMiniGameLoadStart.AddOnce(this, &BoatData::SaveBoatTransform);
}

void BoatData::SetBoatInMemory(Object boat) {
  // Setting the same boat twice must not destroy it.
  if (_boatInMemory != boat) _boatInMemory.Destroy();
  boat.KeepAcrossLoads();
  _boatInMemory = boat;
  currentBoatDrag = boat.Get<BoatDrag>();
  currentBoatView = boat.Get<BoatView>();
  // These named the boat that was made last, which outdoors is any of the row.
  BoatView::instance = currentBoatView;
  // A boat without a BoatDrag leaves the cargo zone of the one before in place.
  if (currentBoatDrag) DropToBoat::Instance = currentBoatDrag->drop;
  UserPreferences::Instance()->currentBoat = boat.Name();
}

void BoatData::DestroyBoatInMemory() {
  if (!_boatInMemory) return;
  currentBoatDrag = nullptr;
  _boatInMemory.Destroy();
  UserPreferences::Instance()->currentBoat.clear();
}

void BoatData::ShowBoat() {
  if (_boatInMemory) _boatInMemory.SetActive(true);
}

void BoatData::HideBoat() {
  if (_boatInMemory) _boatInMemory.SetActive(false);
}

void BoatData::SetBoatActive() {
  if (_boatInMemory) _boatInMemory.Get<Rigidbody>()->SetKinematic(false);
  ShowBoat();
}

void BoatData::SetBoatInactive() {
  if (_boatInMemory) _boatInMemory.Get<Rigidbody>()->SetKinematic(true);
  HideBoat();
}

void BoatData::BoatInit() {
  if (!currentBoatDrag) {
    Log::Warning("Boat in memory is null");
    return;
  }
  currentBoatDrag->SetEnabled(true);
  currentBoatDrag->BoatInitialize(currentBoatView->boatScenePosition);
}

void BoatData::SaveBoatTransform() {
  // Only x is recorded; ExitFromColoring pairs it with whatever onScenePositionY holds, 0 by
  // default.
  if (_boatInMemory) onScenePositionX = _boatInMemory.Position().x;
}

// Needs a boat in memory with its BoatDrag. The body turns dynamic again before its velocity is
// reset and its move stopped.
void BoatData::ExitFromColoring() {
  SetPositionXY(_boatInMemory, onScenePositionX, onScenePositionY);
  _boatInMemory.Get<Rigidbody>()->SetKinematic(false);
  currentBoatDrag->ResetRigidbodyVelocity();
  currentBoatDrag->SetWater();
  currentBoatDrag->StopBoatMove();
  currentBoatDrag->LinkCamera(false);
  if (Hero::instance) Hero::instance->RebindHeroAnimator();
  if (currentBoatDrag->dropsParticles) currentBoatDrag->dropsParticles->InitializeParticles();
}

void BoatData::ClearBoatDropper() {
  if (DropToBoat::Instance) DropToBoat::Instance->ClearStack();
}

}  // namespace boats
