/*
 * Copies the boat's x into the preferences every frame between the start and finish events. Until
 * the start, boatTransform is empty and OnFrame does nothing.
 */
#include "ride/road/game_progress.h"

#include "persistence/user_preferences.h"
#include "ride/boat_data.h"
#include "ride/road/finish.h"
#include "ride/road/start_button_boats.h"

namespace boats {

void GameProgress::OnFirstFrame() {
  StartButtonBoats::OnStartGame.AddOnce(this, &GameProgress::OnStartGame);
  Finish::onFinish.AddOnce(this, &GameProgress::OnFinishGame);
}

void GameProgress::OnDisable() {
  // The events are static and outlive this object, so subscriptions that never fired must be
  // withdrawn.
  StartButtonBoats::OnStartGame.RemoveAllOf(this);
  Finish::onFinish.RemoveAllOf(this);
}

void GameProgress::OnStartGame() {
  if (!std::exchange(_onStartGame, true)) boatTransform = BoatData::instance->Boat();
}

void GameProgress::OnFrame() {
  if (boatTransform && !_onFinishGame) UserPreferences::Instance()->map_Progress_positionX = boatTransform.Position().x;
}

}  // namespace boats
