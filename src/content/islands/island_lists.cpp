#include "content/islands/island_lists.h"

#include <array>

#include "content/islands/plain_islands.h"
#include "content/islands/scenery_islands.h"
#include "content/life/lively_islands.h"
#include "content/minigames/construction/construction_island.h"
#include "content/minigames/crane/crane_island.h"
#include "content/minigames/fishing/fishing_island.h"
#include "content/minigames/helicopter_island.h"
#include "content/minigames/penguin_island.h"
#include "content/minigames/pinata_island.h"
#include "content/minigames/trampoline/trampoline_island.h"
#include "content/props/props.h"
#include "content/world/port_set.h"

namespace boats {
namespace {

using enum PortNameEnum;

struct Fixture {
  Template island;
  Ports ports;
  float fromX = 0;
};

struct Filler {
  std::string_view plainIsland;
  Ports ports;
};

// The games of each port's roads, from the start to the finish. Every game is on the roads of three ports or more.
constexpr std::array kGamesFromX = {120.f, 200.f, 400.f, 520.f, 800.f};
constexpr struct {
  PortNameEnum port;
  std::array<Template (*)(), kGamesFromX.size()> islands;
} kGames[] = {
    {PortDino, {PinataIsland, TrampolineIsland, HelicopterIsland, ConstructionIsland, FishingIsland}},
    {PortNorway, {PenguinIsland, FishingIsland, HelicopterIsland, CraneIsland, TrampolineIsland}},
    {PortPirate, {FishingIsland, PinataIsland, ConstructionIsland, CraneIsland, PenguinIsland}},
    {PortSeaport, {CraneIsland, ConstructionIsland, HelicopterIsland, TrampolineIsland, PinataIsland}},
    {PortWizard, {TrampolineIsland, HelicopterIsland, PenguinIsland, FishingIsland, PinataIsland}},
};

// A road has 21 places, about 40 apart, from x 90 to 900. Each of these is on every road from its ports, on the first
// free place beyond `fromX`; the earlier row wins. The big islands take three places each, from x 290 and from x 690.
std::vector<Fixture> Fixtures() {
  std::vector<Fixture> fixtures = {
      {PlainIsland("IslandLighthouse"), kAllPorts},
      {BandIsland(), kAllPorts, 480},
      {TreatIsland(), kAllPorts, 600},
  };
  for (const auto& [port, islands] : kGames) {
    for (std::size_t i = 0; i < islands.size(); ++i) fixtures.push_back({islands[i](), {port}, kGamesFromX[i]});
  }
  for (const PortNameEnum port : kAllPorts) {
    for (const float fromX : {280.f, 680.f}) fixtures.push_back({BigIslandOf(port), {port}, fromX});
  }
  fixtures.push_back({ToyShopIsland(), {PortDino, PortSeaport, PortWizard}});
  fixtures.push_back({SweetShopIsland(), {PortNorway, PortPirate}});
  return fixtures;
}

// These are shuffled into the places that remain, at most once in each half of the road.
std::vector<Filler> Fillers() {
  return {
      {"IslandBeach", {PortDino, PortPirate, PortSeaport, PortWizard}},
      {"IslandFarm", kAllPorts},
      {"IslandFair", kAllPorts},
      {"IslandOrchard", kAllPorts},
      {"IslandSeals", kAllPorts},
      {"IslandLongNeck", {PortDino}},
      {"IslandVolcano", {PortDino, PortPirate}},
      {"IslandIgloo", {PortNorway, PortWizard}},
      {"IslandCabins", {PortNorway, PortSeaport}},
      {"IslandTreasure", {PortPirate, PortDino}},
      {"IslandHideout", {PortPirate}},
      {"IslandDepot", {PortSeaport}},
      {"IslandHarbour", {PortSeaport, PortNorway}},
      {"IslandWizard", {PortWizard}},
      {"IslandMushrooms", {PortWizard, PortNorway}},
  };
}

constexpr float kMidRoad = 500;
constexpr float kFarAway = 10000;

Object MakeList(PortNameEnum port) {
  PortPrefabs list{port, {}};
  for (const auto& [island, ports, fromX] : Fixtures()) {
    if (Includes(ports, port)) list.generable.push_back({island, true, {fromX, kFarAway}});
  }
  for (const auto& [name, ports] : Fillers()) {
    if (!Includes(ports, port)) continue;
    list.generable.push_back({PlainIsland(name), false, {0, kMidRoad}});
    list.generable.push_back({PlainIsland(name), false, {kMidRoad, kFarAway}});
  }
  const Object object = Object::Create("IslandList");
  object.Add<IslandsGenerationList>()->_prefabs = {list};
  return object;
}

}  // namespace

std::vector<IslandGeneratorPrefab> RegisterIslandLists() {
  std::vector<IslandGeneratorPrefab> lists;
  for (const PortNameEnum port : kAllPorts) {
    Resources::Add("IslandLists", {ToString(port), [port] { return MakeList(port); }});
    lists.push_back({port, "IslandLists/" + ToString(port)});
  }
  return lists;
}

}  // namespace boats
