/*
 * Builds the road's islands on the first frame and connects them to the shared buttons. The port's
 * list is loaded first, because a fresh layout draws its candidates from it. That layout walks the
 * seabed's spawn points, and each island placed is recorded so that BoatData can hand the same
 * road back after a mini game. Both ways of building end in HandleIsland, which links an island to
 * the horizon and wires it by the component it carries.
 */
#include "ride/islands/islands_generation.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "minigames/mini_game.h"
#include "ride/boat_data.h"
#include "ride/islands/big_island.h"
#include "ride/islands/island.h"
#include "ride/islands/island_edges.h"
#include "ride/islands/on_object_click.h"
#include "ride/islands/seabed.h"
#include "ride/road/boats_manager.h"
#include "ride/zones/on_boat_detected.h"
#include "shell/camera/link_position_parallax.h"
#include "shell/camera/random_generation_off_islands.h"

namespace boats {
namespace {

constexpr float kPaintingIslandPositionX = 50;
constexpr float kFirstIslandX = 90;
constexpr float kMinSpacing = 35;
constexpr float kSpacingShift = 15;
constexpr float kIslandZ = 1;

// A template is a recipe, so the way to see what it carries is to build it where it cannot wake.
std::optional<bool> ReadIsBigIsland(const Template& prefab) {
  const Object asleep = Object::Create("Sample");
  asleep.SetActive(false);
  // Stays empty for a template without a BigIsland, which is not the same as one whose flag is
  // false.
  std::optional<bool> isBigIsland;
  if (const auto big = Instantiate(prefab, asleep).Get<BigIsland>()) isBigIsland = big->isBigIsland;
  asleep.DestroyNow();
  return isBigIsland;
}

void ClickIfBoatIsThere(Handle<OnBoatDetected> zone, Handle<OnObjectClick> click) {
  // The open button is shared by the zones, so a listener acts only if the boat is in its own zone
  // at the moment of the click.
  if (zone->boatIn && click) click->OnClick();
}

}  // namespace

void IslandsGeneration::OnCreate() {
  instance = this;
  _closeButton->onClick.Add(&Island::CloseIsland);
  _islandsPosAndSize = object.Get<IslandsPositionsAndSizes>();
}

void IslandsGeneration::OnFirstFrame() {
  GetPort();
  CreatePainting();
  if (BoatData::instance->fromMiniGame) {
    Generate(BoatData::instance->islandDictionary);
  } else {
    Generate();
    BoatData::instance->islandDictionary = _spawnPointsDictionary;
  }
  // Run last, when the islands already stand.
  for (const auto& scatter : {_waterObjectsGenerator, _frontIslandsGenerator}) {
    if (scatter) scatter->GenerateOffIslands();
  }
}

void IslandsGeneration::GetPort() {
  // The handle is static, so it can still hold the list of an earlier IslandsGeneration.
  if (lastIslandPrefabsList) lastIslandPrefabsList->object.Destroy();
  lastIslandPrefabsList = nullptr;

  const auto list = std::ranges::find_if(_prefabsLists, [](const IslandGeneratorPrefab& entry) {
    // The port's name need only occur somewhere in `currentPort`, and the first match in the list
    // wins.
    return BoatsManager::instance->currentPort.find(ToString(entry.portName)) != std::string::npos;
  });
  // Leaving early keeps `_port` empty, so a fresh layout then places no islands from it.
  if (list == _prefabsLists.end()) return Log::Error("IslandGeneratorPrefab is null");
  if (const Template resource = Resources::Load(list->prefabName)) {
    lastIslandPrefabsList = Instantiate(resource).Get<IslandsGenerationList>();
  }
  if (!lastIslandPrefabsList) return Log::Error("IslandsGenerationList is null");
  if (!lastIslandPrefabsList->_prefabs.empty()) _port = lastIslandPrefabsList->_prefabs.front();
}

void IslandsGeneration::CreatePainting() {
  if (_paintingIslandPrefab) HandleIsland(CreateAt(_paintingIslandPrefab, kPaintingIslandPositionX, kIslandZ));
}

std::vector<Generable> IslandsGeneration::GetGenerablesList() const {
  std::vector<Generable> order = _port.generable;
  // Only the part behind the partition is shuffled. With B and D marked, the list A, B, C, D
  // becomes B, D, and then A and C in random order.
  auto rest = std::ranges::stable_partition(order, &Generable::isConsistently);
  Shuffle(rest);
  return order;
}

void IslandsGeneration::Generate() {
  if (_prefabsLists.empty() || _distance <= 0) return;
  std::vector<Generable> generables = GetGenerablesList();
  for (const Object point : RandomSandGenerator::instance->islandSpawns) {
    const float x = point.Position().x;
    if (x < kFirstIslandX) continue;
    // The first unused entry whose range holds x is taken, so list order is priority. A point that
    // no entry fits stays empty.
    const auto entry = std::ranges::find_if(generables, [x](const Generable& candidate) {
      return !candidate.pasted && candidate.positionMinMax.x < x && x < candidate.positionMinMax.y;
    });
    if (entry != generables.end() && !LeavesPointEmpty(entry->obj)) Place(*entry, point);
  }
}

// A big island needs an empty point on each side: it asks for the one before it here, and in HandleIsland for the next.
bool IslandsGeneration::LeavesPointEmpty(const Template& candidate) {
  // Take points 1 to 4 with a big island as the first candidate. Point 1 is refused and sets
  // `_skipped`, so at point 2 the template is not read again and the island is placed.
  // HandleIsland then sets `_isBigIsland`, which leaves point 3 empty, and point 4 is open to a
  // small island.
  if (const auto isBigIsland = _skipped ? std::nullopt : ReadIsBigIsland(candidate)) {
    _skipped = true;
    _isBigIsland = *isBigIsland;
  }
  return std::exchange(_isBigIsland, false);
}

void IslandsGeneration::Place(Generable& entry, Object point) {
  _skipped = false;
  // After an island at 100, a point at 120 is only 20 away and moves to 135. The point itself is
  // moved, so the recorded position includes the shift.
  if (point.Position().x - _lastIslandPositionX < kMinSpacing) point.Translate({kSpacingShift, 0});
  _lastIslandPositionX = point.Position().x;
  const Object island = CreateAt(entry.obj, _lastIslandPositionX, kIslandZ);
  entry.pasted = true;
  _islandsPosAndSize->AddIslandInfo(island);
  _spawnPointsDictionary.push_back({entry, point.Position()});
  HandleIsland(island);
}

void IslandsGeneration::Generate(const IslandLayout& islands) {
  // The stored x already reflects the spacing and the gaps around big islands, so neither is
  // worked out again.
  for (const auto& [entry, position] : islands) {
    const Object island = CreateAt(entry.obj, position.x, std::nullopt);
    _islandsPosAndSize->AddIslandInfo(island);
    HandleIsland(island);
  }
}

Object IslandsGeneration::CreateAt(const Template& prefab, float x, std::optional<float> z) {
  const BuildScope wakeInPlace;
  const Object island = Instantiate(prefab, object);
  SetPositionX(island, x);
  if (z) SetPositionZ(island, *z);
  return island;
}

void IslandsGeneration::HandleIsland(Object island) {
  LinkToHorizon(island);
  // The first match ends the chain: an island with a BigIsland only has its flag noted here, and
  // gets no button wiring.
  if (const auto big = island.Get<BigIsland>()) {
    _isBigIsland = big->isBigIsland;
  } else if (const auto game = island.Get<MiniGame>()) {
    game->miniGameIcon = _sprayButton->object;
    game->Handle();
    _sprayButton->onClick.Add(game, &MiniGame::LoadMiniGame);
  } else if (const auto opening = island.Get<Island>()) {
    if (const auto zone = island.GetInChildren<OnBoatDetected>()) WireButtons(opening, zone);
    opening->onOpen.Add(this, [this] { _onOpen.Raise(); });
    opening->onClose.Add(this, [this] { _onClose.Raise(); });
  }
}

void IslandsGeneration::LinkToHorizon(Object island) {
  if (const auto link = island.Get<LinkPositionIsland>()) {
    link->target = _horizont;
    link->SetOffsetY();
  } else if (const auto frontLink = island.Get<LinkPositionParallaxFrontIslands>()) {
    frontLink->target = _horizont;
  }
}

void IslandsGeneration::WireButtons(Handle<Island> island, Handle<OnBoatDetected> zone) {
  const auto click = island->object.GetInChildren<OnObjectClick>();
  zone->_onBoatEnter.Add(_openButton, [open = _openButton, zone, click] {
    // While an island is open the button stays hidden, but the click is still wired for later.
    if (!Island::opened) open->object.SetActive(true);
    open->onClick.AddOnce(zone, &ClickIfBoatIsThere, zone, click);
  });
  zone->_onBoatExit.Add(_openButton->object, &Object::SetActive, false);
  island->onOpen.Add(this, [this] {
    _openButton->object.SetActive(false);
    _closeButton->object.SetActive(true);
  });
  island->onClose.Add(this, [this, zone] {
    // The open button returns only if the boat is still within this island's zone.
    if (zone->boatIn) _openButton->object.SetActive(true);
    _closeButton->object.SetActive(false);
  });
}

}  // namespace boats
