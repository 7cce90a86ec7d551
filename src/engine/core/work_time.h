#pragma once

#include <chrono>

namespace engine {

using Milliseconds = std::chrono::duration<double, std::milli>;

// How long the calling thread has run on a processor. For measuring work: it stands still while the thread waits, so
// other programs on the machine hardly show in it.
Milliseconds WorkTime();

}  // namespace engine
