/*
 * Decides when the star and the rate popup may appear, and opens the store page. Scene and boat
 * events call the static handlers, which combine stored preferences with flags that last for the
 * run. A star press and an automatic showing each record their origin first, because
 * DiscardRateInSession reads it when the player declines.
 */
#include "shell/parents/rate_manager.h"

#include "common/misc.h"
#include "engine/platform/platform.h"
#include "persistence/user_preferences.h"
#include "ride/road/boats_garrage.h"
#include "shell/parents/outward_links.h"
#include "shell/parents/rate_buttons.h"
#include "shell/parents/rate_popup.h"
#include "shell/popups/ui_controller.h"
#include "shell/scenes/scene_transition.h"

namespace boats {
namespace {

constexpr const char* kNativeFirst = "show_native_first_rate";
constexpr const char* kNativeSecond = "show_native_second_rate";
constexpr const char* kNativeThird = "show_native_third_rate";

}  // namespace

Handle<RateManager> RateManager::Instance() {
  if (!_instance) _instance = Object::Create("RateManager").Add<RateManager>();
  return _instance;
}

void RateManager::OnFirstFrame() {
  // The handlers are static functions, so they go on working after this manager and its scene are
  // gone.
  SceneTransition::onMainMenuLoaded.AddOnce(&ShowStarRateButton);
  SceneTransition::onOutDoorLoadStarted.AddOnce(&ShowStarRateButton);
  BoatsGarrage::onBoatsReLoaded.AddOnce(&ShowRatePopupOnBoatsReLoaded);
}

bool RateManager::CanShowRatePopUp(bool forceShow) {
  if (!CanLinkTo(Settings::Current().storeUrl)) return false;
  const auto preferences = UserPreferences::Instance();
  // Forcing skips the stored answers only; the store address and the connection are still
  // required. Unforced, a player who has rated, or for whom LikeApp() is false, is not asked.
  if (!forceShow && (preferences->IsRated() || !preferences->LikeApp())) return false;
  return Misc::InternetAvailable();
}

bool RateManager::CanShowRateStarButton() {
  return CanShowRatePopUp(false) && !isRateStarButtonDiscarded && UserPreferences::Instance()->Session() > 1;
}

void RateManager::ShowStarRateButton() {
  if (!RateBtn::instance) return;
  // Works in both directions: a star that is already on screen is hidden when the conditions no
  // longer hold.
  CanShowRateStarButton() ? RateBtn::instance->Show() : RateBtn::instance->Hide();
}

void RateManager::HideStarRateButton() {
  if (RateBtn::instance) RateBtn::instance->Hide();
}

void RateManager::OnStarRateButtonPress(bool rateThroughParentGate) {
  isRateShowFromStarButton = true;
  UIController::instance->ratePopup->Show(rateThroughParentGate);
}

void RateManager::ShowRatePopupOnBoatsReLoaded() {
  if (!CanShowRatePopUp(false) || isRateStarButtonDiscarded || isOnFinishRateShowDiscarded) return;
  // Clears the origin left by an earlier star press, so that declining this popup sets both flags.
  isRateShowFromStarButton = false;
  ShowRatePopup(true, RateType::AfterBoatsReloaded);
}

void RateManager::ShowRatePopup(bool rateThroughParentGate, RateType type) {
  const Handle<RatePopup> popup = UIController::instance ? UIController::instance->ratePopup : nullptr;
  if (!popup) return;
  // Set before showing, since the popup's answer events report the type.
  popup->rateType = type;
  popup->Show(rateThroughParentGate);
  const auto preferences = UserPreferences::Instance();
  // Counts showings that come through here; a star press shows the popup directly and is not
  // counted.
  preferences->SetRateShowCount(preferences->RateShowCount() + 1);
}

void RateManager::GoToStore() {
  // Once stored, the rated mark makes CanShowRatePopUp refuse unforced requests, which also keeps
  // the star away at its next check.
  if (Platform::OpenUrl(Settings::Current().storeUrl)) UserPreferences::Instance()->SetIsRated(true);
}

void RateManager::DiscardRateInSession() {
  // Either flag stops the popup after a boat reload. The star's flag also keeps the star hidden
  // for the rest of the run.
  if (!isRateShowFromStarButton) isOnFinishRateShowDiscarded = true;
  isRateStarButtonDiscarded = true;
}

bool RateManager::CanShowNativeRatePopUpFirstTime() { return Prefs::Get(kNativeFirst, true); }
bool RateManager::CanShowNativeRatePopUpSecondTime() { return Prefs::Get(kNativeSecond, true); }
bool RateManager::CanShowNativeRatePopUpThirdTime() { return Prefs::Get(kNativeThird, true); }
void RateManager::SetCanShowNativeRatePopUpFirstTime(bool value) { Prefs::Set(kNativeFirst, value); }
void RateManager::SetCanShowNativeRatePopUpSecondTime(bool value) { Prefs::Set(kNativeSecond, value); }
void RateManager::SetCanShowNativeRatePopUpThirdTime(bool value) { Prefs::Set(kNativeThird, value); }

}  // namespace boats
