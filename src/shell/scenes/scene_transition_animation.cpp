/*
 * Ties the picture, a canvas group and a camera, to SceneTransition's events: shown at the start,
 * hidden at the end.
 */
#include "shell/scenes/scene_transition_animation.h"

#include "shell/scenes/scene_transition.h"

namespace boats {

void SceneTransitionAnimation::OnFirstFrame() {
  // The start event may already have passed.
  SetShown(SceneTransition::IsSwitching());
  SceneTransition::OnSceneLoadStart.Add(this, &SceneTransitionAnimation::SetShown, true);
  // Without this listener the loaded scene would be held until the switcher's time limit.
  SceneTransition::OnSceneLoadDone90.Add(this, &SceneTransition::Finish);
  SceneTransition::OnSceneLoadDone100.Add(this, &SceneTransitionAnimation::SetShown, false);
}

void SceneTransitionAnimation::SetShown(bool shown) {
  floatingShipGroup->object.SetActive(shown);
  _camera->object.SetActive(shown);
}

}  // namespace boats
