/*
 * Carries the player from the question of liking the game to the store or a letter. The buttons
 * call these methods; answers go to the preferences and analytics, and RateManager handles the
 * star and the store. The way to the store is a quick connection test, the gate if asked for, then
 * the probe.
 */
#include "shell/parents/rate_popup.h"

#include "common/misc.h"
#include "persistence/user_preferences.h"
#include "shell/parents/mail.h"
#include "shell/parents/outward_links.h"
#include "shell/popups/parent_gate_numbers.h"

namespace boats {
namespace {

const char* NameOf(RateType type) {
  switch (type) {
    case RateType::AfterBoatsReloaded: return "AfterBoatsReloaded";
    case RateType::MainMenu: return "MainMenu";
    case RateType::OutDoor: return "OutDoor";
    default: return "None";
  }
}

}  // namespace

void RatePopup::Show(bool throughParentGate) {
  // Kept for later, because Rate() is called by a button once the popup is open.
  rateThroughParentGate = throughParentGate;
  Show();
}

void RatePopup::SwitchView(Handle<RateView> view) {
  // Hiding comes first, so switching to the page already showing leaves it on.
  if (_currentRateView) _currentRateView->Hide();
  view->Show();
  _currentRateView = view;
}

void RatePopup::LikeApp(bool like) {
  UserPreferences::Instance()->SetLikeApp(like);
  // The stored "no" holds back later unforced requests, but a star already on screen has to be
  // hidden here.
  if (!like) RateManager::Instance()->HideStarRateButton();
  SendEventRateShow(like ? "yes" : "no");
}

void RatePopup::Rate() {
  if (!Misc::InternetAvailable()) return connectionAlertPopup->Show();
  // The probe sits inside the gated action, so it tests the connection after the sum is solved,
  // however long that took.
  BehindGate(rateThroughParentGate, {this, [this] {
                                       WhenConnected({this, &RatePopup::OpenStore}, connectionAlertPopup);
                                     }});
}

void RatePopup::DontRate() {
  RateManager::Instance()->HideStarRateButton();
  RateManager::DiscardRateInSession();
  SendEventRateShow("no");
}

void RatePopup::ContactUs(bool showParentalGate) { BehindGate(showParentalGate, {this, &RatePopup::WriteLetter}); }

void RatePopup::Close() {
  SendEventRateShow("close");
  Hide();
}

void RatePopup::MakeStarSad() {
  // An animator that is already assigned is kept; otherwise the first one found among the children
  // is remembered.
  if (!_star) _star = object.GetInChildren<Animator>();
  _star->SetBool("Sad", true);
}

void RatePopup::SendEventRateShow(const std::string& answer) const {
  SendEvent("rate_popup_like_app", {{"answers", answer}, {"type_rate", NameOf(rateType)}});
}

// Ungated, the action runs at once. Gated, a wrong answer runs this popup's onClose instead.
void RatePopup::BehindGate(bool gated, Action action) { gated ? parentalGatePopup->Show(action, onClose) : action(); }

void RatePopup::OpenStore() {
  SendEvent("rate_rateapp");
  RateManager::Instance()->GoToStore();
  RateManager::Instance()->HideStarRateButton();
  Hide();
}

void RatePopup::WriteLetter() {
  SendEvent("lirate_writeletter");
  Mail::OpenContactUs();
  Hide();
}

}  // namespace boats
