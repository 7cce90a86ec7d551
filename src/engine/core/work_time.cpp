/*
 * Reads the processor time used by the calling thread, so time spent asleep does not count.
 */
#include "engine/core/work_time.h"

#include <ctime>

namespace engine {

Milliseconds WorkTime() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace engine
