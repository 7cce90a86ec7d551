#pragma once

#include "common/prelude.h"

// What keeps a still scene whole on a screen of any shape.
namespace boats {

// On a camera: draws back until at least this much of the world shows.
class CameraFit : public Component {
 public:
  Vec2 leastView{0};

  void OnEnable() override { OnResize(); }
  void OnResize() override;
};

// Keeps its object at a place of the main camera's view, given in fractions from the bottom left.
class ViewAnchor : public Component {
 public:
  Vec2 place{0.5f};

  void OnLateFrame() override;
};

}  // namespace boats
