/*
 * Sets up the start scene with two objects: one whose ManagersController gets the recipe for the
 * global managers, and one that lists Android permission names. The recipe is handed over as a
 * function and not called here, so the managers are made when the prefab is built.
 */
#include "content/start/start_scene.h"

#include "common/constants_boat.h"
#include "common/settings.h"
#include "content/sound/sounds.h"
#include "content/start/analytics.h"
#include "ride/boat_data.h"
#include "shell/debug/debug_overlays.h"
#include "shell/startup/android_permissions_resolver.h"
#include "shell/startup/app_setup.h"
#include "shell/startup/managers_controller.h"

namespace boats {
namespace {

// The overlays sit on the managers' root, so they share its lifetime.
void AddDebugOverlays(Object managers) {
  const auto statistics = managers.Add<Statistics>();
  statistics->Show_Stats = statistics->Show_FPS = statistics->Show_Tris = statistics->Show_Verts = true;
  managers.Add<FPSDisplayq>();
}

// The order matters: the preferences have to exist before any later manager that reads them as it
// is created. The overlays come last, and only with the debug setting.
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

// The game needs none of these, so none is requested.
void AddPermissions() {
  const auto resolver = Object::Create("Permissions").Add<AndroidPermissionsResolver>();
  resolver->cameraPermission.permissionID = "android.permission.CAMERA";
  resolver->microphonePermission.permissionID = "android.permission.RECORD_AUDIO";
  resolver->fineLocationPermission.permissionID = "android.permission.ACCESS_FINE_LOCATION";
  resolver->coarseLocationPermission.permissionID = "android.permission.ACCESS_COARSE_LOCATION";
  resolver->externalStorageReadPermission.permissionID = "android.permission.READ_EXTERNAL_STORAGE";
  resolver->externalStorageWritePermission.permissionID = "android.permission.WRITE_EXTERNAL_STORAGE";
}

}  // namespace

// The prefab carries the same name as the root object that its function creates.
void BuildStartScene() {
  Object::Create(ConstantsBoat::managers).Add<ManagersController>()->globalManagersPrefab = {"GlobalManagers",
                                                                                             MakeGlobalManagers};

  AddPermissions();
}

}  // namespace boats
