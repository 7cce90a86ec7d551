/*
 * Shows the sky at three places along one road, and the rain in a leg of its own. The first leg
 * removes the weather so that its pictures don't depend on chance, and the second looks for a road
 * that has rain.
 */
#include "content/sky/weathers.h"
#include "support/island_steps.h"
#include "support/ride_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

const TourLeg kSky("Sky", {"ride-day", "sunset", "ride-night"}, [](Player& player, const TourStop& stop) {
  ReachRide(player, {.boat = "Tug", .port = PortNameEnum::PortSeaport});
  AwaitLaunch(player);
  // The weather has a leg of its own.
  for (const Template& weather : WeatherTemplates()) FindObject(weather.name + "(Clone)").Destroy();
  // The positions rise, so a single ride passes all three.
  for (const auto& [name, x] : {std::pair{"ride-day", 230}, {"sunset", 565}, {"ride-night", 645}}) {
    PullUpAtIsland(player, x);
    stop(name);
  }
});

const TourLeg kWeather("Weather", {"weather"}, [](Player& player, const TourStop& stop) {
  const RideChoice choice{.boat = "Tug", .port = PortNameEnum::PortPirate};
  const auto rain = [] { return FindObject("Rain(Clone)"); };
  ReachRide(player, choice);
  // Three roads in four have it.
  for (int road = 0; road < 10 && !rain(); ++road) JumpToRide(player, choice);
  // Counting the first road there are up to eleven tries, and at one dry road in four all of them
  // fail about once in four million.
  AwaitLaunch(player);
  SailTo(player, rain().Position().x);
  stop("weather");
});

}  // namespace
}  // namespace boats
