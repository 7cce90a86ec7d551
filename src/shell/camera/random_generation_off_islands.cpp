/*
 * Scatters entries over open water in one pass along the road. It copies the island edges, rules
 * out entries that cannot be used, then draws the rest in shuffled turns until each has spent its
 * count. Each turn moves the cursor past islands to a free spot.
 */
#include "shell/camera/random_generation_off_islands.h"

#include <algorithm>

#include "common/constants_boat.h"
#include "ride/islands/island_edges.h"
#include "ride/road/boats_manager.h"

namespace boats {
namespace {

bool BarredFromThisRoad(const GenerablObjects& entry) {
  if (!BoatsManager::instance) return false;
  // Only a listed port with its state off bars the entry; a port missing from the list does not.
  return std::ranges::any_of(entry._canGenerateOnTrack, [](const GenerateBool& port) {
    return !port.state && port.name + "(Clone)" == BoatsManager::instance->currentPort;
  });
}

Template PickTemplate(GenerablObjects& entry) {
  if (!entry.isRandomUnique) return GetRandomElement(entry.prefab);
  // The bag is kept in the entry, so the shuffled turns carry on from one placement to the next.
  if (!entry.randomUnique) entry.randomUnique.emplace(0, static_cast<int>(entry.prefab.size()) - 1);
  return entry.prefab[entry.randomUnique->Next()];
}

}  // namespace

GenerablObjects::GenerablObjects() {
  for (const auto& port : {ConstantsBoat::portDino, ConstantsBoat::portNorway, ConstantsBoat::portPirate,
                           ConstantsBoat::portSeaport, ConstantsBoat::portWizard}) {
    _canGenerateOnTrack.push_back({std::string(port)});
  }
}

void RandomGenerationOffIslands::GenerateOffIslands() {
  if (_generablObjects.empty() || !CheckIntervals()) return;
  _islandEdges.clear();
  if (const auto table = IslandsPositionsAndSizes::instance) {
    // IsFree needs these edges in order from left to right.
    for (const auto& [key, edges] : table->IslandsInfo) _islandEdges.emplace_back(edges.xLeft, edges.xRight);
  }
  for (GenerablObjects& entry : _generablObjects) {
    // Ruling out empty template lists here also keeps PickTemplate from drawing from nothing.
    entry._done = entry.prefab.empty() || entry.maxCountOnTrack <= 0 || BarredFromThisRoad(entry);
  }

  URandom bag(0, static_cast<int>(_generablObjects.size()) - 1);
  while (!std::ranges::all_of(_generablObjects, &GenerablObjects::_done)) {
    GenerablObjects& entry = _generablObjects[bag.Next()];
    if (entry._done) continue;
    PlaceOne(PickTemplate(entry));
    // The count drops even when PlaceOne finds no road left, which is what ends the loop. It is
    // used up in place: an entry with 3 gets three turns and is left at 0.
    entry._done = --entry.maxCountOnTrack == 0;
  }
}

void RandomGenerationOffIslands::PlaceOne(const Template& prefab) {
  while (RoadRemains() && !IsFree(CursorX())) Advance();
  if (!RoadRemains()) return;
  PlaceAtCursor(prefab, 0);
  Advance();
}

bool RandomGenerationOffIslands::IsFree(float x) {
  if (_islandEdges.empty() || x < _islandEdges.front().x) return true;
  // The search resumes at the last gap used, as the cursor moves only forward. Starting from 1
  // keeps `i - 1` valid.
  for (std::size_t i = _index; i < _islandEdges.size(); ++i) {
    // With islands at 10 to 20 and 50 to 60, an x of 30 is free, while 55 is not, nor is 20, since
    // the edges count as taken.
    if (_islandEdges[i - 1].y < x && x < _islandEdges[i].x) {
      _index = i;
      return true;
    }
  }
  return x > _islandEdges.back().y;
}

}  // namespace boats
