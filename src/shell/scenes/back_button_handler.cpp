/*
 * Turns one press of the back key into one action, tried in order: hide a popup, be refused during
 * a switch, or act on the active scene's name. Scene changes go through SceneTransition, so they
 * run behind its picture.
 */
#include "shell/scenes/back_button_handler.h"

#include "common/constants_boat.h"
#include "engine/input/input.h"
#include "persistence/user_preferences.h"
#include "ride/boat_data.h"
#include "ride/islands/island.h"
#include "shell/popups/base_popup.h"
#include "shell/popups/ui_controller.h"
#include "shell/scenes/scene_transition.h"

namespace boats {
namespace {

void Load(const std::string& scene) { SceneTransition::Instance()->LoadScene(scene, 0); }

}  // namespace

void BackButtonHandler::OnFrame() {
  // The key is tested first because HideActive really hides a popup, which then uses up the press.
  if (!Input::BackPressed() || UIController::HideActive()) return;

  const std::string scene = SceneTransition::currentSceneName();
  // The switcher refuses with a warning, and nothing else may come of the key.
  if (SceneTransition::IsSwitching()) return Load(scene);

  if (scene == ConstantsBoat::boatScene) {
    BoatSceneHandler();
  } else if (scene == ConstantsBoat::garageScene) {
    BoatData::instance->fromMiniGame = true;
    Load(ConstantsBoat::boatScene);
  } else if (scene == ConstantsBoat::mapScene) {
    Load(ConstantsBoat::outDoorScene);
  } else if (scene == ConstantsBoat::outDoorScene) {
    Load(ConstantsBoat::mainMenuScene);
  } else if (scene == ConstantsBoat::mainMenuScene) {
    UIController::instance->exitPopup->Show();
  } else {
    // Other scenes step back by build index, which does nothing at index 1 or below.
    SceneTransition::Instance()->LoadPreviousScene();
  }
}

void BackButtonHandler::BoatSceneHandler() {
  // An open island uses up the press, so the ride is left only by a later one.
  if (Island::opened) return Island::opened->Close();
  UserPreferences::Instance()->SendMapProgress();
  Load(ConstantsBoat::outDoorScene);
}

}  // namespace boats
