/*
 * Opens and closes the fishing game around the boat. Opening shows the rod and the water, sets
 * them up and turns the boat; closing puts the pieces back before it hides them. _isFishing
 * records that the boat was turned, so closing a game that was not open leaves the boat alone.
 */
#include "minigames/fishing/fishing_content_controller.h"

#include "minigames/fishing/fishing_area_controller.h"
#include "minigames/fishing/fishing_draggable_hook.h"
#include "minigames/fishing/fishing_rod.h"
#include "ride/boat/boat_drag.h"
#include "ride/boat_data.h"

namespace boats {

void FishingContentController::EnableFishing() {
  _isFishing = true;
  fishingRod->object.SetActive(true);
  fishingArea->object.SetActive(true);
  fishingRod->Initialize();
  fishingArea->Initialize();
  // This shifts the boundary by the rod tip's position, so the rod must already be in place, which
  // its Initialize sees to. Two openings without a closing between them would shift it twice.
  fishingHook->SetDragBoundaries();
  RotateBoat(_boatRotation);
  if (BoatDrag::instance) BoatDrag::instance->onDragEnd.AddOnce(this, &FishingContentController::FreezeBoat);
}

void FishingContentController::DisableFishing() {
  fishingRod->ResetObject();
  fishingArea->ResetSlots();
  fishingHook->ResetObject();
  fishingRod->object.SetActive(false);
  fishingArea->object.SetActive(false);
  // An island that merely appears on the road has no business stiffening the boat.
  if (!std::exchange(_isFishing, false)) return;
  RotateBoat(Vec3(0));
  if (BoatDrag::instance) BoatDrag::instance->onDragEnd.Remove(this, &FishingContentController::FreezeBoat);
}

void FishingContentController::RotateBoat(Vec3 euler) {
  BoatData::instance->currentBoatDrag->object.SetEuler(euler);
  FreezeBoat();
}

void FishingContentController::FreezeBoat() { BoatData::instance->currentBoatDrag->rigid->freezeRotation = true; }

}  // namespace boats
