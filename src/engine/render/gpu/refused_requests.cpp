#include "engine/render/gpu/refused_requests.h"

#include <X11/Xlib.h>

#include <array>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/gpu/lost_window.h"
#include "engine/render/gpu/xlib.h"

namespace engine {
namespace {

// A kind of refusal: the error and the request that it answered.
struct Refusal {
  unsigned char error = 0;
  unsigned char request = 0;
  unsigned char minor = 0;
  bool due = false;  // It came before the last call to say the refusals.
  bool said = false;

  bool IsKindOf(const XErrorEvent& event) const {
    return error == event.error_code && request == event.request_code && minor == event.minor_code;
  }
};

// Kinds beyond these, which no display sends in earnest, are not logged.
constexpr std::size_t kMostKinds = 32;

// Xlib calls the handler on whichever thread read the refusal.
std::mutex refusalsMutex;
std::array<Refusal, kMostKinds> refusals;
std::size_t kinds = 0;
Display* refusingDisplay = nullptr;

// It runs inside Xlib, in the middle of whatever call read the refusal, so it makes no X request: it notes the kind,
// unless the game's own window is missing.
int NoteTheRefusal(Display* display, XErrorEvent* event) {
  EndAtOnceIfTheWindowIsMissing(event->error_code, event->resourceid);
  const std::scoped_lock lock(refusalsMutex);
  refusingDisplay = display;
  for (std::size_t i = 0; i < kinds; ++i) {
    if (refusals[i].IsKindOf(*event)) return 0;
  }
  if (kinds < kMostKinds) refusals[kinds++] = {event->error_code, event->request_code, event->minor_code};
  return 0;
}

// Names from Xlib's table on the disk, which asks the server nothing.
std::string Named(const Refusal& refusal) {
  constexpr int kFirstExtensionRequest = 128;
  std::array<char, 256> error{};
  std::array<char, 256> request{};
  const std::string code = std::to_string(refusal.request);
  const std::string numbered = code + "." + std::to_string(refusal.minor);
  const auto errorText = XlibFunction<decltype(XGetErrorText)>("XGetErrorText");
  const auto tableText = XlibFunction<decltype(XGetErrorDatabaseText)>("XGetErrorDatabaseText");
  if (errorText) errorText(refusingDisplay, refusal.error, error.data(), error.size());
  if (tableText && refusal.request < kFirstExtensionRequest)
    tableText(refusingDisplay, "XRequest", code.c_str(), numbered.c_str(), request.data(), request.size());
  const std::string errorName = error[0] ? error.data() : std::to_string(refusal.error);
  return errorName + " to request " + (request[0] ? request.data() : numbered);
}

}  // namespace

void PlayOnAfterRefusedRequests() {
  if (const auto set = XlibFunction<decltype(XSetErrorHandler)>("XSetErrorHandler")) set(NoteTheRefusal);
}

void SayRefusedRequests() {
  std::vector<std::string> due;
  {
    const std::scoped_lock lock(refusalsMutex);
    for (Refusal& refusal : std::span(refusals.data(), kinds)) {
      if (std::exchange(refusal.due, true) && !std::exchange(refusal.said, true)) due.push_back(Named(refusal));
    }
  }
  // The log's listeners run outside the lock, so that one that met a refusal itself would not wait on it.
  for (const std::string& refusal : due) Log::Error("the display refused a request ({}); the game plays on", refusal);
}

}  // namespace engine
