#pragma once

#include <vector>

#include "common/prelude.h"

namespace boats {

// Makes the scenery of the road's start port under itself.
class FrontIslandSpawn : public Component {
 public:
  void OnFirstFrame() override;

  std::vector<Template> islands;  // By port index.
};

// Makes a companion well astern of the boat, and goes along with the boat from then on. The companion keeps to the
// stretch of road that the generator's parent takes.
class GenerateBoat : public Component {
 public:
  void Generate();

  std::vector<Template> _prefabs;
};

}  // namespace boats
