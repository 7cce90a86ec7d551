/*
 * Switches a line between two widths on scene events: the wide one from the first frame and when
 * the outdoor load starts, the line's own once the boats are loaded.
 */
#pragma once

#include "common/prelude.h"
#include "engine/render/line_renderer.h"
#include "shell/scenes/scene_transition.h"

namespace boats {

// Keeps its object's line wider outdoors than on the road.
class CurvedLineWidthManager : public Component {
 public:
  float _targetWidth = 1.5f;

  void IncreaseLineWidth() { _lineRenderer->SetWidth(_targetWidth); }
  void ResetLineWidth() { _lineRenderer->SetWidth(_defaultwidth); }

  void OnFirstFrame() override {
    _lineRenderer = object.Get<LineRenderer>();
    // Must be read before the line is widened, or the reset would bring back the wide value.
    _defaultwidth = _lineRenderer->endWidth;
    IncreaseLineWidth();
    SceneTransition::onBoatsLoaded.Add(this, &CurvedLineWidthManager::ResetLineWidth);
    SceneTransition::onOutDoorLoadStart.Add(this, &CurvedLineWidthManager::IncreaseLineWidth);
  }

 private:
  Handle<LineRenderer> _lineRenderer;
  float _defaultwidth = 0;
};

}  // namespace boats
