/*
 * Gives the checker both outcomes, with the alert's Show as the failure action.
 */
#include "shell/parents/outward_links.h"

#include "shell/parents/internet_checker.h"

namespace boats {

void WhenConnected(Action action, Handle<BasePopup> alert) {
  InternetChecker::Instance()->InternetCheckRunAction(action, {alert, [alert] { alert->Show(); }});
}

}  // namespace boats
