#pragma once

#include <optional>
#include <vector>

#include "common/prelude.h"

namespace boats {

// A stretch of road, about its object, that is taken.
class RoadClearing : public Component {
 public:
  float width = 0;
};

// What the two generators share: a cursor that runs along the road in random steps, and the making of one copy there.
class RoadFiller : public Component {
 public:
  // Called for every new object.
  virtual void Handle(Object /*placed*/) {}

  void OnCreate() override { _elapsed += initElapsedDistance; }

  float _distance = 100;  // Where filling ends and where it starts, both from the generator's x.
  float initElapsedDistance = 0;
  Vec2 _intervalMinMax{2, 10};
  Object _setLPTarget;  // Becomes the target of a new object's position link.
  bool _avoidsClearings = false;

 protected:
  float CursorX() const { return object.Position().x + _elapsed; }
  bool RoadRemains() const { return _distance > 0 ? _elapsed < _distance : _elapsed > _distance; }
  // False, with a logged error, when the steps would never reach the end.
  bool CheckIntervals() const;
  void Advance();
  void PlaceAtCursor(const Template& prefab, float yOffset);
  // What the object being handled was made from.
  const Template& PlacedTemplate() const { return _placedTemplate; }

 private:
  void SkipClearing();

  float _elapsed = 0;
  std::optional<std::vector<Vec2>> _clearings;  // Left and right ends.
  Template _placedTemplate;
};

}  // namespace boats
