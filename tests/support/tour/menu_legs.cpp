/*
 * Walks from the main menu through the exit popup and the garage to the map, reporting a stop at
 * each screen on the way.
 */
#include "common/constants_boat.h"
#include "support/outdoor_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

const TourLeg kMenus("Menus", {"main-menu", "exit-popup", "transition", "outdoor", "map"},
                     [](Player& player, const TourStop& stop) {
                       player.ReachMainMenu();
                       player.Wait(2);
                       stop("main-menu");

                       player.PressBack();
                       player.Wait(0.6f);
                       stop("exit-popup");
                       // Staying dismisses the popup, so that the play button can be tapped next.
                       player.Tap("StayButton");
                       player.Wait(0.6f);

                       player.Tap("PlayButton");
                       player.Wait(0.6f);
                       // This stop must come before AwaitGarage, which would wait until the
                       // transition is over.
                       stop("transition");
                       AwaitGarage(player);
                       TurnTo(player, GarageNameEnum::GaragePirate);
                       player.Wait(1);
                       stop("outdoor");
                       PickBoat(player, "Galleon");
                       stop("map");
                     });

}  // namespace
}  // namespace boats
