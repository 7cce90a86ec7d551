#pragma once

#include "common/prelude.h"

namespace boats {

// What buttons are bound to: `button->onClick.Add(switcher, &SwitchScene::LoadScene, ConstantsBoat::mapScene)`.
class SwitchScene : public Component {
 public:
  static void SendEvent_TapOnHome();

  void LoadScene(const std::string& sceneName);
  void LoadSceneTaponHome(const std::string& sceneName);
  void LoadSceneTaponHome_WithProgressMap(const std::string& sceneName);
  void LoadSceneMainMenuTapButton(const std::string& sceneName);
};

}  // namespace boats
