#pragma once

#include "garage/paint_department.h"

namespace boats {

// A tool that paints, in one of the painter's modes.
class Brush : public PaintTool {
 public:
  DrawMode drawMode = DrawMode::Pencil;
  Texture brush;
  Template _particlesPrefab;  // Without this, or without a clip, the mode's default serves.
  // Where the selection stands for the tools that are neither pencil nor brush: on the wall, and in hand.
  Vec2 _initialPosNotBrushTool{-2, 49};
  Vec2 _onRotationPosNotBrushTool{-14, 69};

  // The flag tells the child's own choice from the game's; neither is reported.
  void UseBrush(bool sendAnalyticsEvent = true);
  void Reset() override;

  void OnCreate() override { _colvane = FindComponent<Colvane>(); }
  void OnFirstFrame() override;

 private:
  void MoveSelection(Vec2 place);

  Handle<Colvane> _colvane;
  Colvane::SharedPixels _pixels;
};

}  // namespace boats
