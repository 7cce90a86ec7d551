#pragma once

#include "common/prelude.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace boats {

// Shows the transition scene's picture for the length of a switch, and lets the loaded scene in behind it.
class SceneTransitionAnimation : public Component {
 public:
  Handle<CanvasGroup> floatingShipGroup;
  Handle<Camera> _camera;

  void OnFirstFrame() override;

 private:
  void SetShown(bool shown);
};

}  // namespace boats
