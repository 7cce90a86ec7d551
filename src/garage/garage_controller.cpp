/*
 * Readies the boat for painting when the garage starts, and gives it back its riding parts when
 * the garage goes. SetUpBoat stills the body and passes the boat's texture to the painter;
 * SwitchRidePieces turns cargo, mouth and animation off, and OnDestroy turns them on again. In
 * between, popups hide the painter through DisableColvane, and EnableColvane waits until all of
 * them are gone.
 */
#include "garage/garage_controller.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "garage/paint_department.h"
#include "garage/sponge.h"
#include "ride/boat/boat_drag.h"
#include "ride/boat/boat_view.h"
#include "ride/boat/boats_animation.h"
#include "ride/boat_data.h"
#include "ride/cargo/drop_to_boat.h"
#include "ride/hero/hero.h"
#include "ride/hero/hero_eat.h"
#include "shell/popups/ui_controller.h"

namespace boats {

void GarageController::OnFirstFrame() {
  Input::SetMultiTouchEnabled(false);
  BoatData::instance->SetBoatActive();
  _currentBoatView = BoatData::instance->currentBoatView;
  _currentBoatDrag = BoatData::instance->currentBoatDrag;
  if (!_currentBoatView) return Log::Error("Boat is null in Garage");

  SetUpBoat();
  SwitchRidePieces(false);
  UIController::onPopupAdded.AddOnce(this, &GarageController::DisableColvane);
  UIController::onAllPopupsRemoved.AddOnce(this, &GarageController::EnableColvane);
}

void GarageController::SetUpBoat() {
  const Object boat = _currentBoatView->object;
  _currentBoatView->SwitchCollider(false);
  boat.SetLocalScale(1);
  boat.SetEuler(Vec3(0));
  boat.SetPosition(_currentBoatView->paintingScenePosition);
  _currentBoatDrag->ResetRigidbodyVelocity();  // Or the hero would go on feeling its last speed.
  _currentBoatDrag->rigid->type = BodyType::Static;
  _currentBoatDrag->SetEnabled(false);

  // Has to come before SetPaintTexture below, which hands on BoatView::mainTexture.
  _currentBoatView->SetMainTexture();
  Sponge::instance->resetTexture = true;
  _paintBoatMesh.SetParentKeepingLocal(boat);
  PaintDepartment::instance->SetPaintTexture(BoatView::mainTexture);
  if (Hero::instance) Hero::instance->SetUpColoring();
}

void GarageController::SwitchRidePieces(bool on) {
  // Cargo, mouth and animation may each be absent, so each is checked and skipped on its own.
  if (const auto cargo = DropToBoat::Instance) {
    cargo->EnableCollider(on);
    cargo->objectsContainer().SetActive(on);
  }
  if (const auto mouth = HeroEat::instance; mouth && mouth->eatCollider) {
    mouth->eatCollider->SetEnabled(on);
    if (on) mouth->ResetEating();
  }
  if (const auto animation = _currentBoatDrag->boatAnimation) {
    // The animator is rebound on the way into the garage only, before the components are switched
    // off.
    if (!on) animation->boatsAnimator->Rebind();
    animation->OnEnableComponents(on);
  }
}

void GarageController::OnDestroy() {
  DisableColvane();
  // When OnFirstFrame found no boat view, nothing was switched off and there is nothing to give
  // back.
  if (!_currentBoatView || !_currentBoatDrag) return;
  _currentBoatView->SwitchCollider(true);
  SwitchRidePieces(true);
  if (Hero::instance) Hero::instance->ExitFromColoring();
  _currentBoatDrag->rigid->SetKinematic(true);
  _currentBoatDrag->ResetRigidbodyVelocity();
}

void GarageController::EnableColvane() {
  if (_paintBoatMesh) _paintBoatMesh.SetActive(true);
}

void GarageController::DisableColvane() {
  // Also runs from OnDestroy, when the object may already have gone with the scene.
  if (_paintBoatMesh) _paintBoatMesh.SetActive(false);
}

}  // namespace boats
