#include "engine/platform/memory.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#endif

namespace engine {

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
