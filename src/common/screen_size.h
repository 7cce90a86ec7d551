/*
 * Parses a width and a height and writes them to the app's configuration only after both have
 * passed, so a refused text leaves it unchanged.
 */
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/app/app.h"

namespace boats {

// Takes a --size option such as "1280x720"; throws for anything else.
inline void SetScreenSize(engine::AppConfig& config, const std::string& text) {
  constexpr int kSmallest = 160, kLargest = 8192;
  int width = 0, height = 0;
  char extra = 0;
  // The %c must find nothing: 1280x720p fills three fields and is refused. Five digits at most
  // keep each number within int.
  const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) == 2;
  if (!wellFormed || std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
    throw std::invalid_argument(fmt::format("--size wants WIDTHxHEIGHT, each from {} to {}", kSmallest, kLargest));
  }
  config.width = width;
  config.height = height;
}

}  // namespace boats
