#pragma once

#include <vector>

#include "shell/camera/road_filler.h"

namespace boats {

// Fills a stretch of road with its templates, in shuffled order. Under the finish port it stays idle.
class RandomGeneration : public RoadFiller {
 public:
  void Generate();

  void OnCreate() override;
  void OnFirstFrame() override;

  std::vector<Template> _prefabs;
  float _verticalOffsetMinMax = 0;
  bool _onAwake = false;  // Fills at creation instead of at the first frame.

 private:
  bool _isGenerated = false;
};

}  // namespace boats
