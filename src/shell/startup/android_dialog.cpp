/*
 * Builds an Android alert through Java calls and ties its single button to onYes.
 */
#include "shell/startup/android_dialog.h"

#include "engine/platform/android_bridge.h"

namespace boats {

using namespace engine;

void AndroidDialog::ShowDialog() const {
  const JavaObject activity = AndroidBridge::Current().CurrentActivity();
  // The task carries its own copy of the dialog, so the caller's object may be gone by the time
  // the UI thread runs it.
  AndroidBridge::Current().RunOnUiThread([activity, dialog = *this] {
    AndroidBridge& java = AndroidBridge::Current();
    const JavaObject listener =
        java.NewListener("android.content.DialogInterface$OnClickListener", [dialog](const std::string& method) {
          if (method == "onClick" && dialog.onYes) dialog.onYes();
        });
    const JavaObject builder = java.New("android/app/AlertDialog$Builder", {activity});
    java.Call(builder, "setTitle", {dialog.mTitle});
    java.Call(builder, "setMessage", {dialog.mMessage});
    // The Back key cannot dismiss the alert, so the user has to answer with the button.
    java.Call(builder, "setCancelable", {false});
    java.Call(builder, "setPositiveButton", {dialog.mYes, listener});
    java.Call(JavaCast<JavaObject>(java.Call(builder, "create", {})), "show", {});
  });
}

}  // namespace boats
