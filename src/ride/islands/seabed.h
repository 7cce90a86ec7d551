#pragma once

#include <vector>

#include "common/prelude.h"

namespace boats {

// Marks its object as a place for an island.
class IslandSpawn : public Component {};

// Shows one of a sand piece's variants, and offers that variant's spawn points.
class ChangeDecoration : public Component {
 public:
  static constexpr const char* entertainment = "Entertainment";  // The child of a variant that holds its play things.

  void Init();
  // Leaves the piece without play things and spawn points.
  void DisableDecoration();

  std::vector<Object> decoration;  // All inactive.
};

// Shuffles the sand pieces among their places when the scene is created.
class RandomSandGenerator : public Component {
 public:
  static inline Handle<RandomSandGenerator> instance;

  void OnCreate() override;

  std::vector<Object> _intervalSand;  // From left to right.
  std::vector<Object> islandSpawns;
};

}  // namespace boats
