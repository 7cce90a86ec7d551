/*
 * Defines a pair of whole numbers used as an inclusive range, with a random pick, a membership
 * test and a hash that lets it key unordered containers.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/random.h"

namespace boats {

// Whole numbers from Min to Max, both included.
struct RangeI {
  int Min = 0;
  int Max = 0;

  static const RangeI Zero;
  static RangeI FromLength(int min, int length) { return {min, min + length}; }

  // Random::Range leaves out its upper end, hence the + 1: {2, 5} can give 2, 3, 4 or 5.
  int GetValue() const { return engine::Random::Range(Min, Max + 1); }
  bool Contains(int value) const { return Min <= value && value <= Max; }
  void Set(int min, int max) { *this = {min, max}; }
  void Normolize() {
    if (Max < Min) std::swap(Min, Max);
  }
  // Takes the other's ends.
  RangeI Copy(RangeI other) { return *this = other; }

  std::string ToString() const { return std::to_string(Min) + "-" + std::to_string(Max); }
  bool operator==(const RangeI&) const = default;
};

// Defined here because the type is still incomplete inside its own body.
inline const RangeI RangeI::Zero;

}  // namespace boats

template <>
struct std::hash<boats::RangeI> {
  std::size_t operator()(boats::RangeI range) const { return hash<int>{}(range.Min) * 31 + hash<int>{}(range.Max); }
};
