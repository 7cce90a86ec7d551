/*
 * Turns objects, names, world points and shares of the screen into pixels, through a stored
 * function that runs at each call of Pixels. World points, offsets and objects without a UI
 * rectangle need a main camera at that time, though not when the Spot is made.
 */
#include "support/spot.h"

#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace boats {
namespace {

Vec2 PixelsOf(Object object) {
  if (const auto rect = object.Get<RectTransform>()) return rect->ScreenRect().Center();
  const auto collider = object.Get<Collider>();
  return Camera::Main()->WorldToScreen(collider ? collider->Bounds().Center() : object.Position2D());
}

Object Named(const std::string& name) {
  const Object object = FindObject(name);
  if (!object) throw std::runtime_error("there is no active object named " + name);
  return object;
}

}  // namespace

Spot::Spot(Object object) : _pixels([object] { return PixelsOf(object); }) {}
// The name is looked up at each use, so the object may appear after the Spot is made; if it is
// absent at use, this throws.
Spot::Spot(std::string name) : _pixels([name] { return PixelsOf(Named(name)); }) {}

Spot Spot::InWorld(Vec2 point) {
  return Spot(std::function<Vec2()>([point] { return Camera::Main()->WorldToScreen(point); }));
}

Spot Spot::OnScreen(Vec2 share) {
  return Spot(std::function<Vec2()>([share] { return share * Screen::Size(); }));
}

Spot Spot::Offset(Vec2 units) const {
  return Spot(std::function<Vec2()>([pixels = _pixels, units] {
    // The orthographic size is half the view's height in units. A screen 800 pixels high with a
    // size of 5 has 800 / 10 = 80 pixels to the unit, so an offset of 0.5 moves the finger 40
    // pixels.
    return pixels() + units * (Screen::Size().y / (2 * Camera::Main()->orthographicSize));
  }));
}

bool Spot::IsOnScreen() const { return Rect{{0, 0}, Screen::Size()}.Contains(Pixels()); }

}  // namespace boats
