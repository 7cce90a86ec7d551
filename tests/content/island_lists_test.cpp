/*
 * Jumps to three rides in each port and looks up the seven games among the islands there. A road
 * needs at least three of the games, and each game needs at least three ports where it stood on
 * all three roads.
 */
#include <gmock/gmock.h>

#include <map>

#include "content/world/port_set.h"
#include "support/island_steps.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

TEST(IslandLists, EveryRoadOffersThreeGamesAndEveryGameTurnsUpFromThreePorts) {
  constexpr const char* kGames[] = {
      "IslandFishing",    "Crane",         "Trampoline", "IslandPinata", "IslandConstruction",
      "IslandHelicopter", "IslandPenguins"};
  constexpr int kRoadsPerPort = 3;
  Player player;
  std::map<std::string, int> portsThatAlwaysHave;
  for (const PortNameEnum port : kAllPorts) {
    std::map<std::string, int> roadsWith;
    for (int road = 0; road < kRoadsPerPort; ++road) {
      JumpToRide(player, {.port = port});
      int games = 0;
      for (const char* game : kGames) {
        if (!FindIsland(game)) continue;
        ++games;
        // The count reaches three only on a port's last road, so a port adds at most one to a
        // game.
        if (++roadsWith[game] == kRoadsPerPort) ++portsThatAlwaysHave[game];
      }
      EXPECT_GE(games, 3) << ToString(port);
    }
  }
  for (const char* game : kGames) EXPECT_GE(portsThatAlwaysHave[game], 3) << game;
}

}  // namespace
}  // namespace boats
