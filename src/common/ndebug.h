/*
 * Joins the given values into one text, a line each, and passes it to the engine's log while a
 * shared switch is on. The switch is tested before formatting, so a silent call costs little more
 * than evaluating its arguments.
 */
#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <type_traits>

#include "engine/core/log.h"

namespace boats {

// The debug log, silent unless `debugMode` is on. Each argument gets a line; null ones are left out.
class NDebug {
 public:
  static inline bool debugMode = false;

  static void Log(const auto&... objects) {
    if (debugMode) engine::Log::Info("{}", Lines(objects...));
  }
  static void LogWarning(const auto&... objects) {
    if (debugMode) engine::Log::Warning("{}", Lines(objects...));
  }
  static void LogError(const auto&... objects) {
    if (debugMode) engine::Log::Error("{}", Lines(objects...));
  }
  static void LogException(const std::exception& exception) {
    if (debugMode) engine::Log::Exception(exception);
  }
  static void LogAssertion(const auto&...) {}

 private:
  // Folds from an empty string, so a call without arguments yields an empty text.
  static std::string Lines(const auto&... objects) { return (std::string() + ... + Line(objects)); }
  static std::string Line(const auto& object) { return fmt::format("{}\n", object); }
  // Tests for null first, since a std::string must not be made from a null pointer.
  static std::string Line(const char* text) { return text ? std::string(text) + "\n" : ""; }
  static std::string Line(std::nullptr_t) { return {}; }
};

}  // namespace boats
