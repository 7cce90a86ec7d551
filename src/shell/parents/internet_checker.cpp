/*
 * Requests the probe page and runs one of two actions by the answer. Instance() makes the
 * component on demand, and OnCreate fills the shared handle. Each check is a routine of its own,
 * so checks may overlap.
 */
#include "shell/parents/internet_checker.h"

#include "common/settings.h"
#include "engine/net/http.h"

namespace boats {
namespace {

constexpr int kNoContent = 204;

ConnectionStatus StatusOf(const HttpRequest& request) {
  if (request.IsNetworkError()) return ConnectionStatus::NO_DNS_CONNECTION;
  if (request.IsHttpError()) return ConnectionStatus::ERROR;
  return request.Status() == kNoContent ? ConnectionStatus::CONNECTED : ConnectionStatus::WALLED_GARDEN;
}

}  // namespace

Handle<InternetChecker> InternetChecker::Instance() {
  if (!instance) Object::Create("InternetChecker").Add<InternetChecker>();
  return instance;
}

void InternetChecker::OnCreate() {
  // The first component stays the shared one; a second leaves the handle alone.
  if (instance) return;
  instance = this;
  object.KeepAcrossLoads();
}

std::string InternetChecker::google204() { return "http://" + Settings::Current().probeHost + "/internet"; }

void InternetChecker::InternetCheckRunAction(Action action, Action onFail) {
  StartRoutine(ExecuteIfInternetOk(std::make_shared<InternetAction>(action, onFail)));
}

Routine InternetChecker::ExecuteIfInternetOk(std::shared_ptr<InternetAction> action) {
  HttpRequest request(google204());
  request.timeout = static_cast<float>(checkTimeOut);
  request.Send();
  // Waiting before the first test puts both actions in a later frame, even if the request ends at
  // once.
  do {
    co_await NextFrame();
  } while (!request.IsDone());

  Status = StatusOf(request);
  if (Status == ConnectionStatus::CONNECTED) {
    action->action();
  } else {
    // A 200 page is no failed request and has no error text, hence the fixed message.
    Log::Warning("{}", request.Failed() ? request.Error() : "Internet is in walled garden mode");
    action->onFail();
  }
}

}  // namespace boats
