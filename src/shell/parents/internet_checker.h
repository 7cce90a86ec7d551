#pragma once

#include "common/prelude.h"

namespace boats {

enum class ConnectionStatus { ERROR, NO_DNS_CONNECTION, WALLED_GARDEN, CONNECTED };

struct InternetAction {
  Action action;
  Action onFail;
};

// Asks the probe host whether the internet is really there. Only a 204 says so: a captive portal answers with a page.
class InternetChecker : public Component {
 public:
  // Of the check that finished last.
  static inline ConnectionStatus Status = ConnectionStatus::ERROR;

  // Made on first use.
  static Handle<InternetChecker> Instance();

  int checkTimeOut = 1;

  // One of the two runs in a later frame.
  void InternetCheckRunAction(Action action, Action onFail);

  void OnCreate() override;

 private:
  static std::string google204();
  Routine ExecuteIfInternetOk(std::shared_ptr<InternetAction> action);

  static inline Handle<InternetChecker> instance;
};

}  // namespace boats
