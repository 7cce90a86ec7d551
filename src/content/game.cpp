/*
 * Sets up process-wide state first (the debug flag, the analytics switch and the templates), then
 * puts the list of scenes into the engine configuration and hands that back.
 */
#include "content/game.h"

#include "common/constants_boat.h"
#include "common/ndebug.h"
#include "common/settings.h"
#include "content/catalogue.h"
#include "content/garage/garage_scene.h"
#include "content/menus/menu_scenes.h"
#include "content/outdoor/outdoor_scene.h"
#include "content/ride/ride_scene.h"
#include "content/start/start_scene.h"
#include "shell/scenes/scene_transition.h"
#include "shell/startup/app_setup.h"

namespace boats {
namespace {

// The back key climbs this list: Start, MainMenu, OutDoor, Map, Boats. The others follow in any order.
std::vector<SceneRecipe> BuildList() {
  return {
      {"Start", BuildStartScene},
      {ConstantsBoat::mainMenuScene, BuildMainMenuScene},
      {ConstantsBoat::outDoorScene, BuildOutDoorScene},
      {ConstantsBoat::mapScene, BuildMapScene},
      {ConstantsBoat::boatScene, BuildRideScene},
      {ConstantsBoat::garageScene, BuildGarageScene},
      {SceneTransition::transitionSceneName, BuildTransitionScene},
  };
}

}  // namespace

AppConfig WithGame(AppConfig config) {
  NDebug::debugMode = Settings::Current().debug;
  EngineAnalyticsDisabler::OnRuntimeMethodBeforeSceneLoad();
  RegisterTemplates();
  // Replaces whatever scenes the caller's config held instead of adding to them; its other fields
  // pass through as they came.
  config.scenes = BuildList();
  return config;
}

}  // namespace boats
