/*
 * Checks how the sky, night effects, rain and port lamps follow the boat's place on the road. The
 * fixture puts the sky over an open sea, and its tests glide the boat through the zones, wait for
 * the fades and compare the colours shown with a palette. The tests of whole rides use a player
 * and change scenes, which covers state that outlives a scene, such as the night amount and the
 * saved boat position. The weather test needs neither sea nor ride: it fills a generator with many
 * equal entries and counts what was placed.
 */
#include "content/sky/sky.h"

#include <gtest/gtest.h>

#include "content/sky/palettes.h"
#include "content/sky/weathers.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "ride/boat_data.h"
#include "ride/port_data.h"
#include "ride/road/boats_manager.h"
#include "ride/sky/day_night_controller.h"
#include "ride/sky/sky_fade.h"
#include "ride/sky/weather.h"
#include "support/open_sea.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

using enum DayConditions;

DayConditions Now() { return DayNightController::instance->CurrentCondition(); }

// Compares the four gradient colours and the far islands' material for exact equality, so it holds
// only once a fade has fully ended. Call it after GlideTo, which waits for that.
bool SkyIs(const SkyColorGradientPalete& colors) {
  const auto shown = SkyFade::instance->Shown();
  return shown.toColorTop == colors.toColorTop && shown.toColorMidTop == colors.toColorMidTop &&
         shown.toColorMidBot == colors.toColorMidBot && shown.tocolorBot == colors.tocolorBot &&
         DayNightController::instance->_farIslandMaterial.GetColor() == colors.farIsland;
}

bool Shows(std::string_view picture) {
  return std::ranges::any_of(FindComponents<SpriteRenderer>(), [sprite = Sprite::Find(picture)](auto renderer) {
    return renderer->sprite == sprite && renderer->IsVisible();
  });
}

// The road's sky over a bare sea.
class Sky : public testing::Test {
 protected:
  Sky() {
    const BuildScope scope;
    AddSky(Object::Create("Scenery"));
  }

  // Through every zone on the way, and then waits for the fades to end.
  void GlideTo(float x) {
    const float step = Sign(x - sea.BoatPosition().x);
    for (float at = sea.BoatPosition().x; (x - at) * step >= 0; at += step) {
      SetPositionX(sea.boat->object, at);
      sea.Frames(2);
    }
    sea.Wait(5.5f);
  }

  OpenSea sea;
};

TEST_F(Sky, PassesFromMorningIntoNightAndBack) {
  // The order matters, because each place is reached from the one before. After 900 the route
  // turns back to 600, enters the night again at 660, and then returns to the morning.
  const struct {
    float x;
    DayConditions condition;
    SkyColorGradientPalete colors;
  } kPlaces[] = {{150, Morning, Palettes::kMorning},
                 {300, Day, Palettes::kDay},
                 {600, Day, Palettes::kSunset},
                 {700, Night, Palettes::kNight},
                 {800, Night, Palettes::kNorthernLights},
                 {900, Night, Palettes::kNight},
                 {600, Day, Palettes::kSunset},
                 {660, Night, Palettes::kNight},
                 {300, Day, Palettes::kDay},
                 {150, Morning, Palettes::kMorning}};
  for (const auto& place : kPlaces) {
    SCOPED_TRACE(place.x);
    GlideTo(place.x);
    // Night alone is the enumerator brought in by the using enum above. In Night::amount the name
    // stands before ::, where lookup ignores enumerators, so it finds the other Night.
    const bool isNight = place.condition == Night;
    EXPECT_EQ(Now(), place.condition);
    EXPECT_TRUE(SkyIs(place.colors));
    // The bool converts to 1 or 0, so the amount must have reached its end value exactly.
    EXPECT_EQ(Night::amount, isNight);
    for (const char* picture : {"sky/moon#face", "sky/star-dot", "sky/star"})
      EXPECT_EQ(Shows(picture), isNight) << picture;
    EXPECT_EQ(bool(FindObject("FireFlies(Clone)")), isNight);
  }
}

// Going 1.5 units past the middle of the gate and then 20 back must not count as a passage, so the
// morning stays.
TEST_F(Sky, ABoatThatTurnsBackInsideAGateKeepsItsTimeOfDay) {
  const float gate = FindObject("Gate").Position().x;
  GlideTo(gate + 1.5f);
  GlideTo(gate - 20);
  EXPECT_EQ(Now(), Morning);
}

TEST_F(Sky, RainFallsSoundsAndDarkensOnlyAroundTheBoat) {
  const Object rain = Instantiate(WeatherTemplates().front(), Vec3(300, 0, 0));
  const auto drops = rain.GetInChildren<ParticleSystem>();
  // 300 comes twice so that the rain must also start again after it has stopped. The places 100
  // units to either side must show the plain day palette, with no drops left and no sound.
  for (const float x : {200, 300, 400, 300}) {
    SCOPED_TRACE(x);
    GlideTo(x);
    EXPECT_EQ(drops->ParticleCount() > 0, x == 300);
    EXPECT_EQ(rain.GetInChildren<AudioSource>()->IsPlaying(), x == 300);
    EXPECT_TRUE(SkyIs(x == 300 ? Palettes::kRain : Palettes::kDay));
  }
}

TEST(RoadSky, AReturnFromTheGarageFindsTheSkyOfThatPlaceAndTheNightEndsWithItsScene) {
  Player player;
  StartRide(player);
  for (const auto& [x, condition] : {std::pair{50, Morning}, {200, Day}, {665, Night}}) {
    PutBoatAt(player, x);
    // The position must be saved before the jump, since the new scene reads the sky's state from
    // it. With fromMiniGame set, the ride resumes at that place.
    BoatData::instance->SaveBoatTransform();
    BoatData::instance->fromMiniGame = true;
    player.JumpTo(ConstantsBoat::boatScene);
    EXPECT_EQ(Now(), condition);
  }
  // Read straight after the jump to 665, with no wait, so the night must be complete on arrival
  // and not fade in.
  EXPECT_EQ(Night::amount, 1);
  player.Wait(3);
  EXPECT_TRUE(Shows("sky/moon#face"));
  EXPECT_GT(FindObject("Crickets").Get<AudioSource>()->volume, 0.1f);
  player.JumpTo(ConstantsBoat::mapScene);
  EXPECT_EQ(Night::amount, 0);
}

TEST(RoadSky, OnlyTheFinishPortHasItsLampsLit) {
  Player player;
  StartRide(player);
  const auto lampsOf = [](int port, const char* role) {
    return FindObject(ToString(PortNameEnum(port)) + role).Part("night").Get<SpriteRenderer>()->color.a;
  };
  EXPECT_EQ(lampsOf(PortData::currentStartPortIndex, "_start"), 0);
  EXPECT_EQ(lampsOf(PortData::currentFinishPortIndex, "_finish"), 1);
}

TEST(Weather, ComesOnAboutHalfOfTheRoadsFromItsPortsAndOnNoOthers) {
  Stage stage;
  const auto manager = Object::Create("Manager").Add<BoatsManager>();
  // The manager is disabled and serves here as the holder of currentPort.
  manager->SetEnabled(false);
  WeatherObject weather{{"Hail", [] { return Object::Create("Hail", {0, 3}); }}, {100, 200}};
  weather._canGenerateOnPort.front().state = true;
  const auto placedFrom = [&](std::string port) {
    manager->currentPort = port + "(Clone)";
    const Object generator = Object::Create("Weather");
    generator.Add<WeatherGenerator>()->_weatherObjects.assign(200, weather);
    stage.Frames();
    return generator.Children();
  };
  EXPECT_TRUE(placedFrom(ConstantsBoat::portNorway).empty());
  const auto placed = placedFrom(ConstantsBoat::portDino);
  // If each of the 200 entries is an even draw, the mean is 100 and the standard deviation about
  // 7, so a margin of 30 makes a chance failure very rare.
  EXPECT_NEAR(placed.size(), 100, 30);
  for (const Object hail : placed) {
    EXPECT_NEAR(hail.Position().x, 150, 50);
    // The height 3 comes from the template's own position, while x is drawn from the range 100 to
    // 200.
    EXPECT_EQ(hail.Position().y, 3);
  }
}

}  // namespace
}  // namespace boats
