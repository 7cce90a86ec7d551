#include "engine/platform/memory.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#include <pthread.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#endif

namespace engine {

void ReserveLittleForThreads() {
#ifdef __GLIBC__
  constexpr int kHeaps = 2;  // As fast as more: the threads allocate little once they run.
  if (!std::getenv("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, kHeaps);
  // Twice what the same libraries get on Windows, and four times what they get on macOS.
  constexpr std::size_t kStack = std::size_t{2} << 20;
  pthread_attr_t attributes;
  if (pthread_getattr_default_np(&attributes) != 0) return;
  std::size_t stack = 0;
  if (pthread_attr_getstacksize(&attributes, &stack) == 0 && stack > kStack &&
      pthread_attr_setstacksize(&attributes, kStack) == 0) {
    pthread_setattr_default_np(&attributes);
  }
  pthread_attr_destroy(&attributes);
#endif
}

void ReleaseUnusedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void UseLargePagesForHeap(bool large) {
#if defined(__linux__)
#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25  // Linux 6.1. Where it is refused, khugepaged gathers the pages in its own time.
#endif
  constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (!line.ends_with("[heap]")) continue;
    const std::uintptr_t start = (std::stoull(line, nullptr, 16) + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t end = std::stoull(line.substr(line.find('-') + 1), nullptr, 16) & ~(kLargePage - 1);
    if (start >= end) continue;
    void* const from = reinterpret_cast<void*>(start);
    madvise(from, end - start, large ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
    if (large) madvise(from, end - start, MADV_COLLAPSE);
  }
#else
  (void)large;
#endif
}

}  // namespace engine
