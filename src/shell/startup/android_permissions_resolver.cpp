/*
 * Takes the player through the critical permissions in one routine and ends by loading a scene or
 * quitting. For each permission ResolvePermissionRoutine repeats Request, which sorts the outcome
 * into granted, refused or refused for good, and shows a dialog after either refusal. The end of
 * the system's prompt is noticed through focus changes, which OnFocus records only between
 * StartFocusCheck and StopFocusCheck. The shared yesPressed flag carries the button press from
 * Android's UI thread back to the routine.
 */
#include "shell/startup/android_permissions_resolver.h"

#include "common/ndebug.h"
#include "engine/app/app.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/wall_clock.h"
#include "shell/text/translate.h"

namespace boats {
namespace {

// A refusal that comes back sooner was the system's own, without a dialog.
constexpr std::chrono::milliseconds kQuickestHumanAnswer(1300);
// Time for a dialog to come up and take the focus. Without it UntilFocused could pass before the
// dialog is even there.
constexpr float kDialogSeconds = 1;
constexpr int kNewTaskFlag = 0x10000000;

bool IsGranted(const std::string& permissionID) { return AndroidBridge::Current().HasPermission(permissionID); }

void Trace(const char* step, const std::string& permissionID) { NDebug::Log(step + permissionID); }

}  // namespace

void AndroidPermissionsResolver::OnCreate() {
  if (instance) {
    object.Destroy();
  } else {
    instance = this;
    object.KeepAcrossLoads();
  }
  permissions = {cameraPermission,         microphonePermission,          fineLocationPermission,
                 coarseLocationPermission, externalStorageReadPermission, externalStorageWritePermission};
  // Entries not marked for request drop out here; ResolveAll then passes over the remaining ones
  // that are not critical.
  std::erase_if(permissions, [](const PermissionDescription& permission) { return !permission.request; });
}

void AndroidPermissionsResolver::OnFirstFrame() {
  // Only the instance that was kept runs the sequence, so a second copy does not ask again.
  if (instance == this) StartRoutine(ResolveAll());
}

void AndroidPermissionsResolver::OnFocus(bool focused) {
  isOnFocus = focused;
  // Losing the focus counts as much as gaining it.
  if (checkFocusChanged) focusChanged = true;
}

void AndroidPermissionsResolver::StartFocusCheck() {
  checkFocusChanged = true;
  focusChanged = false;
}

void AndroidPermissionsResolver::StopFocusCheck() { checkFocusChanged = focusChanged = false; }

Routine AndroidPermissionsResolver::ResolveAll() {
  bool allResolved = true;
  // Writes into this routine's own frame, which stays alive while it awaits the other. A false
  // ends the loop, so later permissions are not asked for.
  const Callback<bool> note(this, [&allResolved](bool granted) { allResolved = granted; });
  for (std::size_t i = 0; i < permissions.size() && allResolved; ++i) {
    const auto permission = std::make_shared<PermissionDescription>(permissions[i]);
    if (permission->isCritical) co_await ResolvePermissionRoutine(permission, note);
  }
  if (allResolved) co_return GoNextScene();
  OpenSettings();
  co_await EndOfFrame();
  App::RequestQuit();
}

void AndroidPermissionsResolver::ResolvePermission(PermissionDescription permission, Callback<bool> result) {
  StartRoutine(ResolvePermissionRoutine(std::make_shared<PermissionDescription>(std::move(permission)), result));
}

Routine AndroidPermissionsResolver::ResolvePermissionRoutine(std::shared_ptr<PermissionDescription> permission,
                                                             Callback<bool> result) {
  // Sets the flag and reads its former value in one step, so a second routine leaves here without
  // disturbing the first one's dialog or flag.
  if (std::exchange(isResolvePermissionRoutineRunning, true)) co_return;
  // Refers into the shared description, which this routine's copy of the pointer keeps alive
  // across the waits.
  const std::string& id = permission->permissionID;
  Trace("Start ", id);
  *yesPressed = false;

  Answer answer = Answer::Refused;
  // A plain refusal goes round again whatever was pressed. A refusal for good goes round until its
  // button has been pressed, and each round asks afresh, so a permission granted in the meantime
  // is noticed.
  do {
    co_await Request(id, &answer);
    if (answer == Answer::Granted) break;
    if (answer == Answer::Refused) {
      Trace("Start RequestUserPermission Show Ask Dialog... ", id);
      GetAskDialog(*permission).ShowDialog();
    } else {
      GetDeniedDialog(*permission).ShowDialog();
      Trace("Start RequestUserPermission Show Denied Dialog... ", id);
    }
    co_await Seconds(kDialogSeconds);
    co_await UntilFocused();
  } while (answer == Answer::Refused || !*yesPressed);

  if (answer == Answer::Granted) {
    co_await EndOfFrame();
  } else {
    Trace("Start RequestUserPermission OpenSettings... ", id);
  }
  result(answer == Answer::Granted);
  isResolvePermissionRoutineRunning = false;
}

// The system's dialog takes the focus while it shows.
Routine AndroidPermissionsResolver::Request(std::string permissionID, Answer* answer) {
  co_await UntilFocused();
  StartFocusCheck();
  const auto requestTime = WallClock::Now();
  *answer = Answer::Granted;
  if (IsGranted(permissionID)) co_return Trace("1 Start RequestUserPermission granted... ", permissionID);

  AndroidBridge::Current().RequestPermission(permissionID);
  Trace("Start RequestUserPermission ", permissionID);
  co_await Seconds(kDialogSeconds);
  // Either sign is enough: the focus moved, or the permission is already there.
  while (!focusChanged && !IsGranted(permissionID)) {
    Trace("Start RequestUserPermission waiting... ", permissionID);
    co_await NextFrame();
  }

  // Must be worked out before StopFocusCheck clears focusChanged. The wait above already takes
  // 1000 ms, so a prompt that ended during it is measured at little over that, below 1300, and
  // does not count as answered by the user.
  const bool userAnswered = focusChanged && WallClock::Now() - requestTime > kQuickestHumanAnswer;
  StopFocusCheck();
  // Android says true after an ordinary refusal and false once it will no longer show the prompt.
  // Without a human answer it is not consulted, and a missing permission counts as refused for
  // good.
  const bool mayExplain = userAnswered && ShouldShowRequestPermissionRationale(permissionID);
  if (IsGranted(permissionID)) {
    Trace(mayExplain ? "2 Start RequestUserPermission granted... " : "3 Start RequestUserPermission granted... ",
          permissionID);
  } else {
    *answer = mayExplain ? Answer::Refused : Answer::RefusedForGood;
  }
}

Routine AndroidPermissionsResolver::UntilFocused() {
  while (!isOnFocus) co_await NextFrame();
}

AndroidDialog AndroidPermissionsResolver::GetDeniedDialog(const PermissionDescription& permission) {
  return MakeDialog(permission.titleTerm, permission.messageTerm, permission.yesTextTerm);
}

AndroidDialog AndroidPermissionsResolver::GetAskDialog(const PermissionDescription& permission) {
  return MakeDialog(permission.askTitleTerm, permission.askMessageTerm, permission.askYesTextTerm);
}

// Clears the former press first, so a yes to an earlier dialog cannot end the loop in
// ResolvePermissionRoutine.
AndroidDialog AndroidPermissionsResolver::MakeDialog(const std::string& titleTerm, const std::string& messageTerm,
                                                     const std::string& yesTerm) {
  const auto translated = [](const std::string& term) {
    // A term that the table lacks is shown as it stands.
    return std::ranges::count(Localization::Terms(), term) > 0 ? TranslateShaped(term) : term;
  };
  *yesPressed = false;
  AndroidDialog dialog(translated(titleTerm), translated(messageTerm), translated(yesTerm));
  // Holds the flag itself and not this component, so a press that comes after the component is
  // gone still has something to write to.
  dialog.onYes = [pressed = yesPressed] { *pressed = true; };
  return dialog;
}

bool AndroidPermissionsResolver::ShouldShowRequestPermissionRationale(const std::string& permissionString) {
  // Remains the answer if the Java call does not get as far as setting it; Request then treats the
  // refusal as one to explain.
  bool should = true;
  Guarded([&] {
    AndroidBridge& java = AndroidBridge::Current();
    should =
        JavaCast<bool>(java.CallStatic("android.support.v4.app.ActivityCompat", "shouldShowRequestPermissionRationale",
                                       {java.CurrentActivity(), permissionString}));
  });
  return should;
}

void AndroidPermissionsResolver::OpenSettings() {
  Guarded([] {
    using namespace std::string_literals;
    AndroidBridge& java = AndroidBridge::Current();
    const JavaObject activity = java.CurrentActivity();
    const JavaValue packageName = java.Call(activity, "getPackageName", {});
    // Gives a URI of the form package:name, by which the settings page knows whose details to
    // show.
    const JavaValue uri = java.CallStatic("android.net.Uri", "fromParts", {"package"s, packageName, std::monostate()});
    const JavaObject intent =
        java.New("android.content.Intent", {"android.settings.APPLICATION_DETAILS_SETTINGS"s, uri});
    java.Call(intent, "addCategory", {"android.intent.category.DEFAULT"s});
    // In a task of its own the page can stay open when ResolveAll quits the app.
    java.Call(intent, "setFlags", {kNewTaskFlag});
    java.Call(activity, "startActivity", {intent});
  });
}

// Relies on the order of the scenes: from index 0 this loads index 1.
void AndroidPermissionsResolver::GoNextScene() { Scenes::Load(Scenes::ActiveIndex() + 1); }

}  // namespace boats
