#pragma once

#include <optional>
#include <vector>

#include "common/prelude.h"

namespace boats {

// A stretch of road, about its object, that is taken. The fillers that avoid such clearings place nothing in it, and
// what they place that has a clearing of its own is moved on until its whole stretch is free.
class RoadClearing : public Component {
 public:
  float width = 0;
  float middle = 0;             // From the object, in its own units.
  bool surfaceOnly = false;     // Like an island's: fish swim under it, and the toys keep to its edges already.
  bool underwaterOnly = false;  // Like a shoal's: what keeps to the surface passes over it.

  // From its left and right ends, from the object and in its own units.
  void Span(Vec2 ends) {
    width = ends.y - ends.x;
    middle = (ends.x + ends.y) / 2;
  }

  // Left and right, from the object and in the world.
  Vec2 Reach() const;
  Vec2 Ends() const { return object.Position().x + Reach(); }
};

// Whether two stretches, each from its left to its right end, share more than an end.
bool StretchesOverlap(Vec2 a, Vec2 b);

// What the two generators share: a cursor that runs along the road in random steps, and the making of one copy there.
class RoadFiller : public Component {
 public:
  // Called for every new object.
  virtual void Handle(Object /*placed*/) {}

  void OnCreate() override { _elapsed += initElapsedDistance; }

  float _distance = 100;  // Where filling ends and where it starts, both from the generator's x.
  float initElapsedDistance = 0;
  Vec2 _intervalMinMax{2, 10};
  Object _setLPTarget;              // Becomes the target of a new object's position link.
  bool _avoidsClearings = false;    // Those that reach under the water.
  bool _avoidsSurfaceOnly = false;  // Those only at the surface, such as the islands'.
  bool _avoidsSurface = false;      // Those that reach the surface, such as the islands' and the attractions'.

 protected:
  float CursorX() const { return object.Position().x + _elapsed; }
  bool RoadRemains() const { return _distance > 0 ? _elapsed < _distance : _elapsed > _distance; }
  // False, with a logged error, when the steps would never reach the end.
  bool CheckIntervals() const;
  void Advance();
  // Places nothing when no room for it is left on the road.
  void PlaceAtCursor(const Template& prefab, float yOffset);
  // What the object being handled was made from.
  const Template& PlacedTemplate() const { return _placedTemplate; }

 private:
  bool Avoids() const { return _avoidsClearings || _avoidsSurfaceOnly || _avoidsSurface; }
  // Notes where the clearings are, once, before the filler adds its own.
  void NoteClearings();
  std::vector<Vec2>& Clearings() {
    NoteClearings();
    return *_clearings;
  }
  void SkipClearing();
  // Moves the cursor on until a stretch that reaches so far to each side of it is clear; if the road ends first, it
  // stays and gives false.
  bool MakeRoom(Vec2 reach);

  float _elapsed = 0;
  std::optional<std::vector<Vec2>> _clearings;  // Left and right ends, from left to right.
  Template _placedTemplate;
};

}  // namespace boats
