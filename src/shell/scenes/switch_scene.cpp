/*
 * Gives buttons their scene loads, each passed to SceneTransition without delay; some variants
 * first report the tap or the map progress.
 */
#include "shell/scenes/switch_scene.h"

#include "analytics/analytics_manager.h"
#include "persistence/user_preferences.h"
#include "shell/scenes/scene_transition.h"

namespace boats {

void SwitchScene::SendEvent_TapOnHome() {
  AnalyticsManager::Send("tapon_home", {{"scene", SceneTransition::currentSceneName()}});
}

void SwitchScene::LoadScene(const std::string& sceneName) { SceneTransition::Instance()->LoadScene(sceneName, 0); }

void SwitchScene::LoadSceneTaponHome(const std::string& sceneName) {
  // Sent before the load, while the active scene is still the one being left, since the event
  // carries its name.
  SendEvent_TapOnHome();
  LoadScene(sceneName);
}

void SwitchScene::LoadSceneTaponHome_WithProgressMap(const std::string& sceneName) {
  SendEvent_TapOnHome();
  UserPreferences::Instance()->SendMapProgress();
  LoadScene(sceneName);
}

void SwitchScene::LoadSceneMainMenuTapButton(const std::string& sceneName) {
  UserPreferences::Instance()->TutorialSendEvent("tut_main_menu_tap_button");
  LoadScene(sceneName);
}

}  // namespace boats
