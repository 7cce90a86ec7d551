/*
 * Drives the two buttons that lead to the rate popup. The star goes through RateManager, which
 * notes where the popup came from; the plain button probes first and shows its popup directly.
 */
#include "shell/parents/rate_buttons.h"

#include "common/misc.h"
#include "shell/menus/main_menu.h"
#include "shell/parents/outward_links.h"

namespace boats {

void RateBtn::OnCreate() {
  instance = this;
  childCount = object.ChildCount();
}

void RateBtn::OnPress() {
  if (!Misc::InternetAvailable()) return connectionAlertPopup->Show();
  RateManager::Instance()->OnStarRateButtonPress(true);
}

void RateBtn::SetShown(bool shown) {
  if (LogoController::instance) LogoController::instance->SetActiveLogo(!shown, 0);
  // Only the children are switched, so the star's own object stays active. Children added after
  // OnCreate are not counted.
  for (int i = 0; i < childCount; ++i) object.Child(i).SetActive(shown);
  const auto animator = object.Get<Animator>();
  animator->SetEnabled(shown);
  if (!shown) animator->Rebind();
}

void RateUsBtn::ShowRate() {
  WhenConnected({_ratePopup, [popup = _ratePopup] { popup->Show(); }}, _connectionAlertPopup);
}

}  // namespace boats
