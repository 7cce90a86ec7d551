/*
 * Chains the living watches: each takes the place of `newest` and gives it back when destroyed, so
 * they must end in reverse order of making.
 */
#include "support/log_watch.h"

#include <utility>

#include "engine/core/log.h"

namespace boats {
namespace {
LogWatch* newest = nullptr;
}

LogWatch::LogWatch() : _outer(std::exchange(newest, this)) {
  _listener = engine::Log::AddListener([this](engine::LogType type, const std::string& message) {
    if (newest == this && type != engine::LogType::Log && type != engine::LogType::Warning) _errors.push_back(message);
  });
}

LogWatch::~LogWatch() {
  engine::Log::RemoveListener(_listener);
  newest = _outer;
}

}  // namespace boats
