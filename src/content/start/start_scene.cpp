#include "content/start/start_scene.h"

#include "common/constants_boat.h"
#include "common/settings.h"
#include "content/analytics/analytics.h"
#include "content/sound/sounds.h"
#include "ride/boat_data.h"
#include "shell/debug/debug_overlays.h"
#include "shell/scenes/plain_loaders.h"
#include "shell/startup/app_setup.h"
#include "shell/startup/managers_controller.h"

namespace boats {
namespace {

void AddDebugOverlays(Object managers) {
  const auto statistics = managers.Add<Statistics>();
  statistics->Show_Stats = statistics->Show_FPS = statistics->Show_Tris = statistics->Show_Verts = true;
  managers.Add<FPSDisplayq>();
}

Object MakeGlobalManagers() {
  const Object managers = Object::Create("GlobalManagers");
  AddAnalyticsAndPreferences(managers);
  AddSoundManagers(managers);
  managers.Add<BoatData>();
  managers.Add<TargetFPS>();
  managers.Add<ScreenSleepBlocker>();
  if (Settings::Current().debug) AddDebugOverlays(managers);
  return managers;
}

}  // namespace

void BuildStartScene() {
  Object::Create(ConstantsBoat::managers).Add<ManagersController>()->globalManagersPrefab = {"GlobalManagers",
                                                                                             MakeGlobalManagers};

  const Object starter = Object::Create("Starter");
  starter.Add<StartEventDispatcher>()->_started.Add(starter.Add<NextSceneLoader>(), &NextSceneLoader::LoadNextScene);
}

}  // namespace boats
