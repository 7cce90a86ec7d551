/*
 * Feeds hand-made island lists and spawn points to the generator and compares the resulting road,
 * as pairs of name and x, with rows worked out beforehand. The fixture sets up the managers once
 * per test, and Generate refills the spawn points, builds a generator, lets one frame pass and
 * reads its children back. Two tests stand outside the fixture: one feeds the spawn points from
 * seabed pieces, the other copies decor from a small sprite tree.
 */
#include "ride/islands/islands_generation.h"

#include <gmock/gmock.h>

#include "engine/render/rig.h"
#include "engine/ui/button.h"
#include "ride/boat_data.h"
#include "ride/islands/big_island.h"
#include "ride/islands/decor.h"
#include "ride/islands/island_edges.h"
#include "ride/islands/seabed.h"
#include "ride/road/boats_manager.h"
#include "support/log_watch.h"
#include "support/stage.h"

namespace boats {
namespace {

using Road = std::vector<std::pair<std::string, float>>;

// The road shows the template's name, not the "Land" of the object built, so tests tell islands
// apart by this argument alone.
Template Land(std::string name, bool big = false) {
  const auto build = [big] {
    const Object land = Object::Create("Land");
    if (big) land.Add<BigIsland>()->isBigIsland = true;
    return land;
  };
  return {name, build};
}

class IslandsGenerationTest : public testing::Test {
 protected:
  IslandsGenerationTest() {
    const Object managers = Object::Create("Managers");
    managers.Add<BoatData>()->SetEnabled(false);
    managers.Add<BoatsManager>()->SetEnabled(false);
    // The port's name carries its clone suffix, while the lists are keyed by PortNameEnum, so the
    // generator has to match the two itself.
    BoatsManager::instance->currentPort = "PortDino(Clone)";
    managers.Add<RandomSandGenerator>();
  }

  Road Generate(std::vector<Generable> list, const std::vector<float>& points) {
    // The generator singleton outlives one call, so the points of an earlier Generate in the same
    // test must go first.
    RandomSandGenerator::instance->islandSpawns.clear();
    for (const float x : points) RandomSandGenerator::instance->islandSpawns.push_back(Object::Create("Point", {x, 0}));
    Resources::Add({"List", [list] {
                      const Object holder = Object::Create("List");
                      holder.Add<IslandsGenerationList>()->_prefabs = {{PortNameEnum::PortDino, list}};
                      return holder;
                    }});
    const Object object = Object::Create("Islands");
    {
      // The fields are filled while the scope is open, because components wake when it closes.
      const BuildScope wired;
      object.Add<IslandsPositionsAndSizes>();
      const auto generator = object.Add<IslandsGeneration>();
      generator->_prefabsLists = {{PortNameEnum::PortDino, "List"}};
      generator->_closeButton = Object::Create("Close").Add<Button>();
      generator->_paintingIslandPrefab = Land("Paint");
    }
    stage.Frames();
    Road road;
    for (const Object island : object.Children()) {
      // Cuts an instance's suffix, so "Core(Clone)" reads "Core".
      road.emplace_back(island.Name().substr(0, island.Name().find('(')), island.Position().x);
    }
    return road;
  }

  Stage stage;
};

// Never could only use point 80, which stays empty, so it is missing. Rest leaves the points and
// stands at 135, 35 beyond Core, since 120 would be only 20 away. Late takes 240, inside its range
// of 200 to 1000.
TEST_F(IslandsGenerationTest, PlacesTheCoreFirstWithinRangesAndWellApart) {
  const Road road = Generate(
      {{Land("Rest")}, {Land("Late"), true, {200, 1000}}, {Land("Core"), true}, {Land("Never"), true, {0, 90}}},
      {80, 100, 120, 200, 240, 300});
  EXPECT_EQ(road, (Road{{"Paint", 50}, {"Core", 100}, {"Rest", 135}, {"Late", 240}}));
}

// Big at 200 keeps 150 and 250 free, so B moves on to 300.
TEST_F(IslandsGenerationTest, ABigIslandLeavesAPointEmptyOnEachSide) {
  const Road road =
      Generate({{Land("A"), true}, {Land("Big", true), true}, {Land("B"), true}}, {100, 150, 200, 250, 300});
  EXPECT_EQ(road, (Road{{"Paint", 50}, {"A", 100}, {"Big", 200}, {"B", 300}}));
}

TEST_F(IslandsGenerationTest, RebuildsTheSameRoadAfterTheGarage) {
  const Road first = Generate({{Land("A")}, {Land("B")}, {Land("C")}}, {100, 120, 200});
  BoatData::instance->fromMiniGame = true;
  // The list and the point differ from the first call, so only a remembered road can match.
  EXPECT_EQ(Generate({{Land("Other")}}, {400}), first);
}

TEST_F(IslandsGenerationTest, APortWithoutAListGetsOnlyThePaintingIsland) {
  LogWatch log;
  // This port has no entry in _prefabsLists. Exactly one error is allowed, and the painting island
  // must not depend on the list.
  BoatsManager::instance->currentPort = "PortWizard(Clone)";
  EXPECT_EQ(Generate({{Land("A")}}, {100}), (Road{{"Paint", 50}}));
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("IslandGeneratorPrefab is null")));
}

TEST(RandomSandGenerator, OffersSpawnPointsInRoadOrderAndNoneNearThePorts) {
  Stage stage;
  Handle<RandomSandGenerator> generator;
  {
    const BuildScope wired;
    generator = Object::Create("Seabed").Add<RandomSandGenerator>();
    // Both limits count as inside: 60 and 900 are kept, 59 and 901 dropped.
    for (const float x : {59, 60, 300, 600, 900, 901}) {
      const Object piece = generator->_intervalSand.emplace_back(Object::Create("Sand", {x, 0}));
      const auto change = piece.Add<ChangeDecoration>();
      for (int i = 0; i < 2; ++i) {
        const Object variant = change->decoration.emplace_back(piece.AddChild("Variant"));
        variant.AddChild("Entertainment").AddChild("Spawn").Add<IslandSpawn>();
        // Both variants start switched off, yet one active spawn per piece is expected, so a
        // single variant must have been switched on.
        variant.SetActive(false);
      }
    }
  }
  std::vector<float> xs;
  for (const Object spawn : generator->islandSpawns) {
    xs.push_back(spawn.Position().x);
    EXPECT_TRUE(spawn.ActiveInHierarchy());
  }
  EXPECT_EQ(xs, (std::vector<float>{60, 300, 600, 900}));
}

TEST(Decor, CopiesTheLookWithoutLocksOrRemovedParts) {
  Stage stage;
  const Object source = AddSprite({}, "kit/hut", {1, 2}, 7);
  source.AddChild("Lock");
  const Object palm = AddSprite(source, "kit/palm", {3, 0}, 9);
  palm.Get<SpriteRenderer>()->flipX = true;
  palm.AddChild("Price").AddChild("Coin");

  Decor decor(source);
  decor.RemoveByName("Price");
  const Object copy = decor.Create(Object::Create("Shelf", {10, 0}));
  EXPECT_FALSE(copy.Find("Lock") || copy.Find("Coin"));
  // The copy keeps the source's own offset under its new parent: 10 + 1 + 3 = 14 across and 2 up.
  EXPECT_EQ(copy.Part("palm").Position2D(), Vec2(14, 2));
  const auto renderer = copy.Part("palm").Get<SpriteRenderer>();
  EXPECT_TRUE(renderer->sprite == Sprite::Find("kit/palm") && renderer->flipX && renderer->sortingOrder == 9);
}

}  // namespace
}  // namespace boats
