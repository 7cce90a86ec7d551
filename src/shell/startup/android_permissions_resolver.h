#pragma once

#include <atomic>

#include "common/prelude.h"
#include "shell/startup/android_dialog.h"

namespace boats {

// Obtains the critical Android permissions one by one and then loads the next scene. After a refusal it explains and
// asks again; after a refusal for good it opens the app's settings page and quits.
class AndroidPermissionsResolver : public Component {
 public:
  struct PermissionDescription {
    std::string permissionID = "android.permission.*";
    bool request = false;
    bool isCritical = false;
    // The terms of the dialog after a refusal for good, and of the one that explains.
    std::string titleTerm, messageTerm, yesTextTerm;
    std::string askTitleTerm, askMessageTerm, askYesTextTerm;
  };

  static inline Handle<AndroidPermissionsResolver> instance;

  static bool ShouldShowRequestPermissionRationale(const std::string& permissionString);
  static void OpenSettings();
  static void GoNextScene();

  PermissionDescription cameraPermission, microphonePermission;
  PermissionDescription fineLocationPermission, coarseLocationPermission;
  PermissionDescription externalStorageReadPermission, externalStorageWritePermission;

  // `result` is not called while another permission is being resolved.
  void ResolvePermission(PermissionDescription permission, Callback<bool> result);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFocus(bool focused) override;

 private:
  enum class Answer { Granted, Refused, RefusedForGood };

  Routine ResolveAll();
  Routine ResolvePermissionRoutine(std::shared_ptr<PermissionDescription> permission, Callback<bool> result);
  Routine Request(std::string permissionID, Answer* answer);
  Routine UntilFocused();
  void StartFocusCheck();
  void StopFocusCheck();
  AndroidDialog GetDeniedDialog(const PermissionDescription& permission);
  AndroidDialog GetAskDialog(const PermissionDescription& permission);
  AndroidDialog MakeDialog(const std::string& titleTerm, const std::string& messageTerm, const std::string& yesTerm);

  std::vector<PermissionDescription> permissions;
  bool isOnFocus = true;
  // Shared with the dialog's button, which is pressed on another thread.
  std::shared_ptr<std::atomic<bool>> yesPressed = std::make_shared<std::atomic<bool>>(false);
  bool checkFocusChanged = false;
  bool focusChanged = false;
  bool isResolvePermissionRoutineRunning = false;
};

}  // namespace boats
