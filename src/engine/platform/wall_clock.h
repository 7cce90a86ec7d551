#pragma once

#include <chrono>
#include <optional>

namespace engine {

// The calendar's time, as opposed to the game's.
struct WallClock {
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint Now() { return frozenAt ? *frozenAt : std::chrono::system_clock::now(); }
  // When set, stands in for the system's clock.
  static inline std::optional<TimePoint> frozenAt;
};

}  // namespace engine
