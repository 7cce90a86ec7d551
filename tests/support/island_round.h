#pragma once

#include "support/player.h"

namespace boats {

// One round of an island's game, played by touches: a fish caught, a block loaded. It starts on an island that has
// just been opened, whatever was done to it on earlier visits, and throws when the game cannot be played. The monkey
// uses it to find dead ends. Each game adds one beside its tour leg:
//
//   const IslandRound kRound("Crane", [](Player& player) { LoadABlock(player); });
class IslandRound {
 public:
  using Play = std::function<void(Player& player)>;

  IslandRound(std::string island, Play play) { All()[std::move(island)] = std::move(play); }

  // By the name of the island's template.
  static std::map<std::string, Play>& All() {
    static std::map<std::string, Play> rounds;
    return rounds;
  }
};

}  // namespace boats
