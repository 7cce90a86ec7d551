#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "ride/hero/character_on_boat.h"
#include "ride/islands/island_edges.h"
#include "ride/islands/spawners.h"
#include "ride/sea/swimming_objects.h"
#include "shell/camera/road_filler.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

constexpr int kRoads = 6;

// The stretches, jetties included, that the road's islands keep to themselves, as they were when they were laid.
std::vector<Vec2> IslandStretches() {
  std::vector<Vec2> stretches;
  for (const auto& [key, edges] : IslandsPositionsAndSizes::instance->IslandsInfo)
    stretches.emplace_back(edges.xLeft, edges.xRight);
  return stretches;
}

std::vector<Object> Placed(std::string_view name) {
  std::vector<Object> found;
  for (const auto& clearing : FindComponents<RoadClearing>(Include::Inactive)) {
    if (clearing->object.Name() == std::string(name) + "(Clone)") found.push_back(clearing->object);
  }
  return found;
}

// From where to where the visitor's members go on one passage, in the world.
Vec2 Passage(Player& player, Object zone) {
  const auto visitor = zone.GetInChildren<SwimmingObjects>(Include::Inactive);
  PutBoatAt(player, zone.Position().x - 4);
  player.Await("the visitor", [&] { return visitor->object.Child(0).ActiveInHierarchy(); });
  Vec2 reach{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  player.WaitUntil(
      [&] {
        for (const Object member : visitor->object.Children()) {
          if (!member.ActiveInHierarchy()) continue;
          for (const auto& renderer : member.GetAllInChildren<SpriteRenderer>()) {
            reach = Vec2(std::min(reach.x, renderer->Bounds().min.x), std::max(reach.y, renderer->Bounds().max.x));
          }
        }
        return !visitor->object.Child(0).ActiveInHierarchy();
      },
      15);
  return reach;
}

// The dolphins leap at the surface, where they would lie across a jetty or a ramp, and the other boat sails clear of
// the jetties; the narwhal swims at the depth of the shoals, which make way for it.
TEST(RoadLayout, VisitorsAndTheOtherBoatKeepToOpenWater) {
  Player player;
  int meetings = 0;
  int visitors = 0;
  for (int road = 0; road < kRoads; ++road) {
    StartRide(player, {.port = PortNameEnum(road % 5)});
    const auto islands = IslandStretches();
    for (const char* name : {"Dolphins", "Narwhal", "MeetingPlace"}) {
      for (const Object placed : Placed(name)) {
        const Vec2 ends = placed.Get<RoadClearing>()->Ends();
        for (const Vec2& island : islands) EXPECT_FALSE(StretchesOverlap(ends, island)) << name << " at " << ends.x;
      }
    }
    for (const Object dolphins : Placed("Dolphins")) {
      const Vec2 ends = dolphins.Get<RoadClearing>()->Ends();
      for (const auto& other : FindComponents<RoadClearing>(Include::Inactive)) {
        // The islands' are above, as they were laid.
        if (other->object == dolphins || other->underwaterOnly || other->surfaceOnly) continue;
        EXPECT_FALSE(StretchesOverlap(ends, other->Ends()))
            << "Dolphins at " << ends.x << " over " << other->object.Name() << " on road " << road;
      }
    }
    for (const Object narwhal : Placed("Narwhal")) {
      for (const Object swimmer : FindObject("Swimmers").Children()) {
        EXPECT_FALSE(StretchesOverlap(narwhal.Get<RoadClearing>()->Ends(), Vec2(swimmer.Position().x)))
            << swimmer.Name() << " at " << swimmer.Position().x;
      }
    }
    meetings += std::ssize(Placed("MeetingPlace"));
    visitors += std::ssize(Placed("Dolphins")) + std::ssize(Placed("Narwhal"));
  }
  EXPECT_GE(meetings, kRoads) << "the other boat comes on most roads";
  EXPECT_GE(visitors, 4 * kRoads) << "visitors come often on a road";

  for (const char* name : {"Dolphins", "Narwhal"}) {
    const Object visitor = Placed(name).at(0);
    const Vec2 passage = Passage(player, visitor);
    const Vec2 taken = visitor.Get<RoadClearing>()->Ends();
    EXPECT_LE(taken.x, passage.x) << name;
    EXPECT_GE(taken.y, passage.y) << name;
  }
}

// The first road's meeting place, with the boat waiting there until the other boat is on its way.
struct Meeting {
  Player player;
  Vec2 water;
  Handle<CharacterOnBoat> companion;

  Meeting() {
    StartRide(player);
    const Object place = FindComponents<GenerateBoat>().at(0)->object.Parent();
    water = place.Get<RoadClearing>()->Ends();
    PutBoatAt(player, place.Position().x);
    player.Await("the other boat", [] { return bool(FindComponent<CharacterOnBoat>()); });
    companion = FindComponent<CharacterOnBoat>();
  }
};

// It comes from out of sight astern and keeps to the open water that its meeting place takes until it pulls away,
// beside a boat that waits there or one that sails on.
TEST(RoadLayout, TheOtherBoatLiesAcrossNoIslandUntilItPullsAway) {
  for (const float boatSpeed : {0.0f, 9.5f}) {
    Meeting meeting;
    auto& [player, water, companion] = meeting;
    bool cameIntoSight = false;
    player.WaitUntil(
        [&] {
          if (!companion || companion->_offSetX == companion->_offSetToDestroyConst) return true;  // It pulls away.
          if (::testing::Test::HasFailure()) return true;
          if (boatSpeed > 0) TheBoat()->rigid->velocity.x = boatSpeed;
          if (companion->object.Position().x + companion->_halfLength < Camera::Main()->View().min.x) return false;
          cameIntoSight = true;
          EXPECT_GE(companion->object.Position().x - companion->_halfLength, water.x - 0.1f) << boatSpeed;
          EXPECT_LE(companion->object.Position().x + companion->_halfLength, water.y + 0.1f) << boatSpeed;
          return false;
        },
        15);
    EXPECT_TRUE(cameIntoSight) << boatSpeed;
  }
}

// It is left out of sight astern, in its open water, by a boat that rushes on before it comes near.
TEST(RoadLayout, TheOtherBoatGoesWhenTheBoatRushesPastItsWater) {
  Meeting meeting;
  auto& [player, water, companion] = meeting;
  PutBoatAt(player, water.y + 40);
  EXPECT_TRUE(player.WaitUntil([&] { return !companion; }, 2));
}

// A boat that sails on after the greeting sees the other boat go only once it is out of sight.
TEST(RoadLayout, TheOtherBoatGoesOutOfSightOfABoatThatSailsOn) {
  Meeting meeting;
  auto& [player, water, companion] = meeting;
  player.Await("the greeting", [&] { return companion->object.Position().x - BoatPosition().x > 5; });
  player.Wait(1.2f);
  bool inSight = false;
  float x = 0;
  player.WaitUntil(
      [&] {
        if (!companion) return true;
        const Rect view = Camera::Main()->View();
        x = companion->object.Position().x;
        inSight = x - companion->_halfLength < view.max.x && view.min.x < x + companion->_halfLength;
        TheBoat()->rigid->velocity.x = 9.5f;  // Cruising.
        return false;
      },
      10);
  EXPECT_FALSE(companion);
  EXPECT_FALSE(inSight) << "it went at " << x << ", the boat being at " << BoatPosition().x;
}

// A present falls back towards the boat, and one that floats before the paint shop or an island takes the tap that
// would open it.
TEST(RoadLayout, NoPresentLandsBeforeAnIsland) {
  Player player;
  int balloons = 0;
  for (int road = 0; road < 2 * kRoads; ++road) {
    StartRide(player, {.port = PortNameEnum(road % 5)});
    std::vector<Vec2> islands = IslandStretches();
    const Rect shop = FindObject("IslandPainting(Clone)").Get<Collider>()->Bounds();
    islands.emplace_back(shop.min.x, shop.max.x);
    for (const Object balloon : Placed("GiftBalloon")) {
      const Rect landing = balloon.Find("Area").Get<Collider>()->Bounds();
      for (const Vec2& island : islands) {
        EXPECT_FALSE(StretchesOverlap({landing.min.x, landing.max.x}, island))
            << "at " << landing.min.x << " on road " << road;
      }
      ++balloons;
    }
  }
  EXPECT_GT(balloons, 0);
}

}  // namespace
}  // namespace boats
