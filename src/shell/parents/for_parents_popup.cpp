/*
 * Runs the buttons of the parents' page. Links and the store wait for the connection probe, and
 * rating can add the number gate after it. The letter needs neither and goes straight to the mail
 * app.
 */
#include "shell/parents/for_parents_popup.h"

#include "engine/platform/platform.h"
#include "shell/parents/mail.h"
#include "shell/parents/outward_links.h"
#include "shell/parents/rate_manager.h"
#include "shell/popups/parent_gate_numbers.h"

namespace boats {

void ForParentsPopup::Show(Action onComplete) {
  SendEvent("tapon_settings_button");
  BasePopup::Show(onComplete);
}

void ForParentsPopup::ContactUs() {
  SendEvent("forparents_writeletter");
  Mail::OpenContactUs();
  Hide();
}

void ForParentsPopup::OpenLink(const std::string& address) {
  WhenConnected({this, &Platform::OpenUrl, address}, connectionAlertPopup);
}

void ForParentsPopup::Rate(bool showParentalGate) {
  WhenConnected({this, &ForParentsPopup::ShowRate, showParentalGate}, connectionAlertPopup);
}

void ForParentsPopup::ShowRate(bool showParentalGate) {
  // The gate takes this popup's onClose as its failure action, so a wrong answer runs it.
  showParentalGate ? parentalGatePopup->Show({this, &ForParentsPopup::OpenStore}, onClose) : OpenStore();
}

void ForParentsPopup::OpenStore() {
  SendEvent("rate_rateapp");
  RateManager::Instance()->HideStarRateButton();
  RateManager::Instance()->GoToStore();
  Hide();
}

}  // namespace boats
