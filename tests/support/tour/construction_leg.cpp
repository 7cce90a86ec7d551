/*
 * Plays the construction island twice over: as a tour leg with three pictures, and as a round that
 * fits another set of parts. Both are globals whose constructors receive the steps to play, so
 * nothing else here refers to them.
 */
#include "support/building_steps.h"
#include "support/island_round.h"
#include "support/island_steps.h"
#include "support/ride_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

const TourLeg kConstruction("Construction", {"construction-empty", "construction", "construction-launch"},
                            [](Player& player, const TourStop& stop) {
                              // Only the port is chosen; the boat stays the default of RideChoice.
                              StartRide(player, {.port = PortNameEnum::PortSeaport});
                              VisitIsland(player, "IslandConstruction");
                              stop("construction-empty");
                              // The parts are fitted in two batches so that the second picture
                              // shows the boat half built, with hull and sail only.
                              FitByTaps(player, {"hull-boat", "sail"});
                              stop("construction");
                              FitByTaps(player, {"paddle-wheel", "flag", "beacon", "balloons"});
                              LaunchBuiltBoat(player);
                              // Gives the launched boat two seconds to get under way before its
                              // picture.
                              player.Wait(2);
                              stop("construction-launch");
                            });

const IslandRound kRound("IslandConstruction", [](Player& player) {
  FitByTaps(player, {"hull-sub", "cabin", "screw", "flag"});
});

}  // namespace
}  // namespace boats
