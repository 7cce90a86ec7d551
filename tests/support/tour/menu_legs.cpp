#include "common/constants_boat.h"
#include "support/tour.h"

namespace boats {
namespace {

const TourLeg kMenus("Menus", {"main-menu", "exit-popup", "transition", "map"},
                     [](Player& player, const TourStop& stop) {
                       player.ReachMainMenu();
                       player.Wait(2);
                       stop("main-menu");

                       player.PressBack();
                       player.Wait(0.6f);
                       stop("exit-popup");
                       player.Tap("StayButton");
                       player.Wait(0.6f);

                       player.Tap("PlayButton");
                       player.Wait(0.6f);
                       stop("transition");
                       player.AwaitScene(ConstantsBoat::mapScene);
                       stop("map");
                     });

}  // namespace
}  // namespace boats
