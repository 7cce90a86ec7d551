#pragma once

#include <map>

#include "common/prelude.h"

namespace boats {

// The stretch of road that an island keeps to itself.
class GetIslandInfo : public Component {
 public:
  static inline Handle<GetIslandInfo> instance;

  float StartPosX() { return startPozX = _startPoint.Position().x; }
  float EndPosX() { return endPosX = _endPoint.Position().x; }

  void OnCreate() override;

  Object _startPoint;
  Object _endPoint;
  float startPozX = 0;
  float endPosX = 0;
};

// The edges of the road's islands, from left to right.
class IslandsPositionsAndSizes : public Component {
 public:
  struct IslandEdges {
    float xLeft = 0;
    float xRight = 0;
  };

  static inline Handle<IslandsPositionsAndSizes> instance;

  // Leaves out an island without a GetIslandInfo.
  void AddIslandInfo(Object island);

  void OnCreate() override;

  std::map<int, IslandEdges> IslandsInfo;

 private:
  int _index = 0;
};

}  // namespace boats
