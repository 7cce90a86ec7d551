#pragma once

#include "common/prelude.h"

namespace boats {

// Somewhere to put a finger. It is looked up each time it is used, so it moves with its object and with the camera.
class Spot {
 public:
  // The middle of the object's UI rectangle or first collider, or else its origin. A name must be an active object's.
  Spot(Object object);
  Spot(const char* name) : Spot(std::string(name)) {}
  Spot(std::string name);
  template <class T>
  Spot(Handle<T> component) : Spot(component->object) {}

  static Spot InWorld(Vec2 point);
  // (0, 0) is the bottom left corner of the screen and (1, 1) the top right.
  static Spot OnScreen(Vec2 share);
  // Moved by so many world units.
  Spot Offset(Vec2 units) const;

  Vec2 Pixels() const { return _pixels(); }
  bool IsOnScreen() const;

 private:
  explicit Spot(std::function<Vec2()> pixels) : _pixels(std::move(pixels)) {}

  std::function<Vec2()> _pixels;
};

}  // namespace boats
