/*
 * Lets the home button take touches one second after the first frame, and decides from the stored
 * counts whether a free sticker is due.
 */
#include "ride/road/boat_scene_controller.h"

#include "common/constants_boat.h"
#include "engine/ui/image.h"
#include "persistence/user_preferences.h"

namespace boats {

void BoatSceneController::OnFirstFrame() {
  CallLater("EnableHomeButton", 1, [this] { EnableHomeButton(); });
}

void BoatSceneController::EnableHomeButton() { _homeBtn->raycastTarget = true; }

bool BoatSceneController::CanGiveFreeSticker() {
  const auto preferences = UserPreferences::Instance();
  const int earned = preferences->EarnedStickersAmout();
  if (earned >= ConstantsBoat::maxEarnedStickersAmount) return false;
  // With none earned yet the counter is ignored; from one on it must have reached trackForSticker.
  if (earned >= 1 && preferences->TrackCounter() < ConstantsBoat::trackForSticker) return false;
  preferences->SetTrackCounter(0);
  return true;
}

Template BoatSceneController::GetFreeSticker() const {
  // One earned sticker gives index 0, so at least one must have been earned.
  return _freeStickers.at(UserPreferences::Instance()->EarnedStickersAmout() - 1);
}

}  // namespace boats
