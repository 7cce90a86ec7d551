#pragma once

#include "common/prelude.h"
#include "engine/scene/scenes.h"

namespace boats {

// Switches scenes, one switch at a time, behind the transition scene's picture.
class SceneTransition : public Component {
 public:
  static constexpr const char* transitionSceneName = "TransitionScene";

  // The transition scene is up and the old scene is gone.
  static inline Event<> OnSceneLoadStart;
  static inline Event<float> OnSceneLoadProgress;
  // A listener must call Finish().
  static inline Event<> OnSceneLoadDone90;
  // The new scene has run for a moment, and the picture may go.
  static inline Event<> OnSceneLoadDone100;

  // After OnSceneLoadStart, for switches to "OutDoor" and to "GarageBoats".
  static inline Event<> onOutDoorLoadStart;
  static inline Event<> onMiniGameLoadStart;
  // After OnSceneLoadDone100.
  static inline Event<> onMainMenuLoaded;
  static inline Event<> onBoatsLoaded;
  static inline Event<> onMapLoaded;
  static inline Event<> onOutDoorLoadStarted;

  static inline std::string lastLoadedSceneName;

  // Made on first use.
  static Handle<SceneTransition> Instance();
  static bool IsSwitching() { return bool(routine); }
  // Lets the loaded scene in.
  static void Finish();

  static std::string GetSceneNameFromBuildIndex(int index) { return Scenes::NameAt(index); }
  static int GetSceneBuildIndexFromName(std::string_view sceneName) { return Scenes::IndexOf(sceneName); }
  static std::string currentSceneName() { return Scenes::ActiveName(); }
  static int currentSceneIndex() { return Scenes::ActiveIndex(); }

  // Refused with a warning during a switch, and with an error for an unknown scene.
  void LoadScene(std::string sceneName, float delayTime = 0);
  void LoadPreviousScene();

  void OnCreate() override;

 private:
  static void OnSceneLoadBegin(const std::string& nameScene);
  static void OnSceneLoadEnd(const std::string& sceneToLoad);
  Routine LoadSceneAsync(std::string sceneName, float delayTime);
  Routine LoadTarget(std::string sceneName);
  void ActivateTarget(const std::string& loadedName);

  static inline Handle<SceneTransition> instance;
  static inline RoutineId routine;
  static inline std::shared_ptr<SceneLoad> operation;
};

}  // namespace boats
