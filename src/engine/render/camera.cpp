/*
 * Cameras add themselves to a list, from which Main picks the one for the window. The conversions
 * between screen, viewport and world all go through View, which is worked out anew from the
 * object's position and the screen's shape, so a result holds only until one of these changes.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/input/screen.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

std::vector<Handle<Camera>> cameras;

}  // namespace

Handle<Camera> Camera::Main() {
  Handle<Camera> main;
  for (const Handle<Camera>& camera : cameras) {
    if (!camera || !camera->Enabled() || !camera->object.ActiveInHierarchy()) continue;
    if (!main || camera->depth > main->depth) main = camera;
  }
  return main;
}

// It joins this early so that the other components of its scene find it in OnCreate, whatever their order.
Camera::Camera() {
  // Empty handles are swept out only here, so Main may still meet some and skips them.
  std::erase(cameras, Handle<Camera>());
  cameras.emplace_back(this);
}

float Camera::Aspect() const { return Screen::Aspect(); }

Rect Camera::View(float aspect) const {
  // A size of 7 at aspect 2 shows 28 by 14 units.
  return Rect::Around(object.Position2D(), Vec2(aspect, 1) * (2 * orthographicSize));
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const { return ViewportToWorld(screen / Screen::Size()); }
Vec2 Camera::WorldToScreen(Vec2 world) const { return WorldToViewport(world) * Screen::Size(); }

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
  const Rect view = View();
  return view.min + viewport * view.Size();
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
  const Rect view = View();
  return (world - view.min) / view.Size();
}

Texture Camera::RenderToTexture(int width, int height) const { return Graphics::Photograph(*this, width, height); }

}  // namespace engine
