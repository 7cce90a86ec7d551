#include "support/ride_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

const TourLeg kSky("Sky", {"ride-day", "sunset", "ride-night"}, [](Player& player, const TourStop& stop) {
  ReachRide(player, {.boat = "Tug", .port = PortNameEnum::PortSeaport});
  AwaitLaunch(player);
  for (const auto& [name, x] : {std::pair{"ride-day", 195}, {"sunset", 585}, {"ride-night", 680}}) {
    SailTo(player, x);
    player.Wait(3);
    stop(name);
  }
});

const TourLeg kWeather("Weather", {"weather"}, [](Player& player, const TourStop& stop) {
  const RideChoice choice{.boat = "Tug", .port = PortNameEnum::PortPirate};
  const auto rain = [] { return FindObject("Rain(Clone)"); };
  ReachRide(player, choice);
  // Three roads in four have it.
  for (int road = 0; road < 10 && !rain(); ++road) JumpToRide(player, choice);
  AwaitLaunch(player);
  SailTo(player, rain().Position().x);
  stop("weather");
});

}  // namespace
}  // namespace boats
