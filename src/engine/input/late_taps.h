#pragma once

#include <deque>
#include <span>

#include "engine/input/input.h"

namespace engine::Input {

struct Report {
  enum class Kind { Down, Move, Up, AllLost } kind;
  std::int64_t source = 0;
  Vec2 position;
  Clock::time_point arrival;
};

// The oldest that a waiting Down may be and still show in time: `first` where only moves wait before it, so that it
// shows in this frame; `behind` where it may wait for the next.
struct LatestDowns {
  Clock::time_point first;
  Clock::time_point behind;
};

// Drops from the queue the taps that still wait whole, a Down with its moves and the Up or loss that ends them, whose
// Down came before the latest of `latest`, unless a tap is the last that waits, with nothing after it but moves: then
// the frames are slow, not the taps too many, and it is better shown late than never. The reports of the `shown`
// fingers all stay.
void DropLateTaps(std::deque<Report>& reports, std::span<const std::int64_t> shown, LatestDowns latest);

}  // namespace engine::Input
