/*
 * Runs a scene switch as one routine: it brings up the transition scene, unloads the last loaded
 * scene, loads the target additively and then takes the transition scene away. The static routine
 * handle marks a switch in progress, and the static operation is the target load that Finish lets
 * in. Other code follows the switch through the static events.
 */
#include "shell/scenes/scene_transition.h"

#include "common/constants_boat.h"
#include "engine/platform/memory.h"
#include "engine/platform/platform.h"

namespace boats {
namespace {

constexpr float kPauseBeforeLoad = 0.7f;
constexpr float kPauseAfterLoad = 0.3f;
constexpr float kLongestHold = 3;

// A null load counts as done.
Routine UntilDone(std::shared_ptr<SceneLoad> load) {
  while (load && !load->done) co_await NextFrame();
}

}  // namespace

Handle<SceneTransition> SceneTransition::Instance() {
  if (!instance) {
    const Object holder = Object::Create("SceneTransition");
    // The switch routine runs on this object, so it must outlive the scenes that go during a
    // switch.
    holder.KeepAcrossLoads();
    instance = holder.Add<SceneTransition>();
  }
  return instance;
}

void SceneTransition::OnCreate() {
  Platform::targetFrameRate = 60;
  Scenes::onLoaded.Add(this, &SceneTransition::ActivateTarget);
}

void SceneTransition::Finish() {
  if (operation) operation->allowActivation = true;
}

void SceneTransition::LoadScene(std::string sceneName, float delayTime) {
  if (routine) return Log::Warning("Scene load already in progress. Will not load.");
  // Checked before the routine starts, so an unknown name leaves the current scene as it is.
  if (GetSceneBuildIndexFromName(sceneName) < 0)
    return Log::Error("cannot switch to the unknown scene \"{}\"", sceneName);
  routine = StartRoutine(LoadSceneAsync(std::move(sceneName), delayTime));
}

void SceneTransition::LoadPreviousScene() {
  // From index 3 this loads index 2; from 1 or 0 it does nothing.
  if (currentSceneIndex() > 1) LoadScene(GetSceneNameFromBuildIndex(currentSceneIndex() - 1), 0);
}

// The name is taken by value because the routine outlives the call that passed it.
Routine SceneTransition::LoadSceneAsync(std::string sceneName, float delayTime) {
  co_await Seconds(delayTime);
  if (!Scenes::IsLoaded(transitionSceneName)) {
    const auto load = Scenes::LoadAsync(transitionSceneName);
    co_await UntilDone(load);
  }
  OnSceneLoadBegin(sceneName);
  co_await Seconds(kPauseBeforeLoad);

  // Until LoadTarget runs, lastLoadedSceneName still names the target of the switch before.
  const auto unload = Scenes::UnloadAsync(lastLoadedSceneName);
  co_await UntilDone(unload);
  ReleaseUnusedMemory();
  co_await LoadTarget(sceneName);
  UseLargePagesForHeap(sceneName == ConstantsBoat::boatScene);  // A ride's frame reads the whole road.
  co_await Seconds(kPauseAfterLoad);

  // The routine handle is cleared only after these events, so a listener that asks for another
  // switch here is refused.
  OnSceneLoadDone100.Raise();
  OnSceneLoadEnd(sceneName);
  routine = nullptr;
  operation = nullptr;
  Scenes::Unload(transitionSceneName);
}

Routine SceneTransition::LoadTarget(std::string sceneName) {
  operation = Scenes::LoadAsync(sceneName, LoadMode::Additive);
  // Set before the first wait, so that the scene stays out until Finish.
  operation->allowActivation = false;
  lastLoadedSceneName = sceneName;
  const float deadline = Time::Now() + kLongestHold;
  bool toldDone90 = false;
  do {
    OnSceneLoadProgress.Raise(operation->progress);
    if (operation->progress >= SceneLoad::kReady && !std::exchange(toldDone90, true)) OnSceneLoadDone90.Raise();
    // A load begun at 10 s and still held after 13 s is let in here. Finish sets the flag, so the
    // error is logged once.
    if (!operation->allowActivation && Time::Now() > deadline) {
      Log::Error("nothing let the scene \"{}\" in", sceneName);
      Finish();
    }
    co_await NextFrame();
  } while (!operation->done);
}

// Before the new scene's first frame, so that what it makes then belongs to it.
void SceneTransition::ActivateTarget(const std::string& loadedName) {
  if (operation && loadedName == lastLoadedSceneName) Scenes::SetActive(loadedName);
}

void SceneTransition::OnSceneLoadBegin(const std::string& nameScene) {
  OnSceneLoadStart.Raise();
  if (nameScene == ConstantsBoat::outDoorScene) onOutDoorLoadStart.Raise();
  if (nameScene == ConstantsBoat::garageScene) onMiniGameLoadStart.Raise();
}

void SceneTransition::OnSceneLoadEnd(const std::string& sceneToLoad) {
  if (sceneToLoad == ConstantsBoat::mainMenuScene) onMainMenuLoaded.Raise();
  if (sceneToLoad == ConstantsBoat::boatScene) onBoatsLoaded.Raise();
  if (sceneToLoad == ConstantsBoat::mapScene) onMapLoaded.Raise();
  if (sceneToLoad == ConstantsBoat::outDoorScene) onOutDoorLoadStarted.Raise();
}

}  // namespace boats
