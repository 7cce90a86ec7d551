#pragma once

#include "minigames/fishing/fishing_piece.h"

namespace engine {
class LineRenderer;
}

namespace boats {

// Stays in the hero's paw.
class FishingRod : public FishingPiece {
 public:
  void OnLateFrame() override;

  void Initialize();
  void ResetObject() { ResetTransform(); }

 private:
  Object _rodPosition;
};

// Draws the line from the rod's tip to the hook. The pole dips and the reel turns as the line runs out.
class FishingLine : public Component {
 public:
  Handle<LineRenderer> _line;
  Object _pole;
  Object _reel;
  Object _tip;
  Object _hookEye;

  void OnCreate() override;
  void OnLateFrame() override;

 private:
  float Drop() const;

  float _restDrop = 0;
};

}  // namespace boats
