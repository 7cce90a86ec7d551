#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/u_random.h"
#include "shell/camera/road_filler.h"

namespace boats {

struct GenerateBool {
  std::string name;    // Of a port.
  bool state = false;  // Allowed on a road that starts there.
};

// One kind of thing to scatter. A new one is allowed nowhere.
struct GenerablObjects {
  GenerablObjects();

  std::vector<Template> prefab;
  int maxCountOnTrack = 0;
  bool isRandomUnique = false;  // Takes the templates in shuffled turns instead of freely.
  std::vector<GenerateBool> _canGenerateOnTrack;
  bool _done = false;
  std::optional<URandom> randomUnique;
};

// Scatters its entries from left to right into the gaps between the road's islands.
class RandomGenerationOffIslands : public RoadFiller {
 public:
  // Once the islands stand.
  void GenerateOffIslands();

  std::vector<GenerablObjects> _generablObjects;

 private:
  void PlaceOne(const Template& prefab);
  bool IsFree(float x);

  std::vector<Vec2> _islandEdges;  // Left and right.
  std::size_t _index = 1;          // The island after the last gap used.
};

}  // namespace boats
