/*
 * Derives an orthographic camera's half height from whichever side of the least view is tighter,
 * and re-places anchored objects every late frame.
 */
#include "shell/camera/view_fitting.h"

#include "engine/render/camera.h"

namespace boats {

void CameraFit::OnResize() {
  const auto camera = object.Get<Camera>();
  camera->orthographicSize = std::max(leastView.y, leastView.x / camera->Aspect()) / 2;
}

void ViewAnchor::OnLateFrame() { object.SetPosition(Camera::Main()->ViewportToWorld(place)); }

}  // namespace boats
