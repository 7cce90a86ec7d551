/*
 * Loads a scene directly, by name or by the next build index, without SceneTransition's events,
 * pauses or refusal during a switch.
 */
#pragma once

#include "common/prelude.h"
#include "engine/scene/scenes.h"

// Loads that bypass the switcher and its picture.
namespace boats {

class NextSceneLoader : public Component {
 public:
  void LoadNextScene() { Scenes::Load(Scenes::ActiveIndex() + 1); }
};

class SceneLoader : public Component {
 public:
  // The result is always true and the callback is ignored, so neither tells when the scene is up.
  bool SwitchToScene(const std::string& theSceneName, const Action& /*theLoadEndAction*/) {
    Scenes::Load(theSceneName);
    return true;
  }
  void ChangeScene(const std::string& theSceneName) { SwitchToScene(theSceneName, nullptr); }
  bool ChangeToScene(const std::string& theSceneName) { return SwitchToScene(theSceneName, nullptr); }
};

}  // namespace boats
