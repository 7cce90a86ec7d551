/*
 * Prints each message, then passes it to the listeners in the order they were added, since the map
 * sorts them by their rising numbers.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>

namespace engine::Log {
namespace {

std::map<int, Listener>& Listeners() {
  static std::map<int, Listener> listeners;
  return listeners;
}

const char* Prefix(LogType type) {
  constexpr const char* kPrefixes[] = {"error: ", "warning: ", "", "exception: "};
  // The prefixes must stay in the order of LogType.
  return kPrefixes[static_cast<int>(type)];
}

}  // namespace

void Write(LogType type, const std::string& message) {
  std::fprintf(stderr, "%s%s\n", Prefix(type), message.c_str());

  // What a listener logs itself is not handed back to it.
  static bool notifying = false;
  if (notifying) return;
  notifying = true;
  // A copy, so that a listener may add or remove listeners during the loop. One removed meanwhile
  // still gets this message.
  const auto listeners = Listeners();
  // An exception logged by Guarded re-enters Write, where the flag stops it after printing.
  for (const auto& entry : listeners) Guarded([&] { entry.second(type, message); });
  notifying = false;
}

int AddListener(Listener listener) {
  static int lastNumber = 0;
  Listeners()[++lastNumber] = std::move(listener);
  return lastNumber;
}

void RemoveListener(int number) { Listeners().erase(number); }

void Exception(const std::exception& exception) { Write(LogType::Exception, exception.what()); }

}  // namespace engine::Log
