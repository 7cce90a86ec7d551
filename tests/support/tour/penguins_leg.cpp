/*
 * Plays with the penguins by tapping and seating them, told apart by what they wear. The leg
 * reports a stop and leaves, while the round seats just one penguin.
 */
#include "support/island_round.h"
#include "support/island_steps.h"
#include "support/penguin_steps.h"
#include "support/ride_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

const TourLeg kPenguins("Penguins", {"penguins"}, [](Player& player, const TourStop& stop) {
  StartRide(player, {.port = PortNameEnum::PortNorway});
  VisitIsland(player, "IslandPenguins");
  player.Tap(PenguinWith("earmuffs"));
  player.Wait(3);
  // Spots count from zero, so this is the second free one.
  SeatPenguin(player, PenguinWith("scarf"), FreeSpots().at(1));
  player.Wait(0.2f);
  stop("penguins");
  LeaveIsland(player);
});

const IslandRound kRound("IslandPenguins",
                         [](Player& player) { SeatPenguin(player, PenguinWith("hat"), FreeSpots().at(0)); });

}  // namespace
}  // namespace boats
