/*
 * Takes one Sailboat from the port through the garage to the photo at the end of the ride. The
 * boat is painted first and stickered next, and the later stops, under way, at the chest and in
 * the photo, come after that decoration. The steps therefore build on each other and can't be
 * reordered or run singly.
 */
#include "support/garage_steps.h"
#include "support/ride_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

// Eight strokes with eight different tools, each along two or three points, so that one stop
// covers them all.
void PaintSailboat(Player& player) {
  PaintStroke(player, "brush", 2, {{-2.3f, -0.05f}, {-1.4f, -0.2f}, {-0.7f, -0.1f}});
  PaintStroke(player, "rainbow", 7, {{-2.1f, -0.5f}, {-0.5f, -0.65f}, {1.6f, -0.6f}});
  PaintStroke(player, "spray", 6, {{0.2f, -0.1f}, {1.1f, -0.1f}});
  PaintStroke(player, "pattern", 0, {{-0.6f, 1.5f}, {0.3f, 1.5f}});
  PaintStroke(player, "sand", 3, {{-0.8f, 1}, {0.4f, 1}});
  PaintStroke(player, "scatter", 5, {{-0.2f, 2}, {0.2f, 2.4f}});
  PaintStroke(player, "pencil", 4, {{1.6f, -0.4f}, {2.4f, 0}});
  PaintStroke(player, "stencil", 6, {{-2.2f, -0.1f}, {-0.9f, -0.1f}});
}

const TourLeg kGarage("Garage",
                      {"paint-island", "garage-paint", "garage-stickers", "painted-ride", "chest", "painted-photo"},
                      [](Player& player, const TourStop& stop) {
                        ReachRide(player, {.boat = "Sailboat", .port = PortNameEnum::PortSeaport});
                        AwaitLaunch(player);
                        SailTo(player, 41);
                        player.Wait(1.5f);
                        stop("paint-island");
                        SailToGarage(player);
                        PaintSailboat(player);
                        stop("garage-paint");

                        // Painting must be finished before this switch, and the stickers need the
                        // department behind it.
                        SwitchDepartment(player, "RightArrow");
                        StickSticker(player, "sea", {-1.6f, -0.3f});
                        StickSticker(player, "treats", {0.6f, -0.3f});
                        player.Wait(0.8f);
                        stop("garage-stickers");

                        LeaveGarage(player);
                        // The target is a position along x, beyond the 41 of the first stop, so
                        // the boat sails on.
                        SailTo(player, 75);
                        stop("painted-ride");

                        SailToFinish(player);
                        player.Wait(8);
                        player.Tap("StickerChest");
                        player.Wait(2.6f);
                        stop("chest");
                        player.Tap("StickerPoint");
                        AwaitPhoto(player);
                        stop("painted-photo");
                      });

}  // namespace
}  // namespace boats
