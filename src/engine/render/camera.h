#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

// An upright orthographic view centred on its object; z never hides anything. Screen places are pixels and viewport
// places fractions, both from the bottom left corner.
class Camera : public Component {
 public:
  static constexpr Color kSkyBlue = Color::Hex(0x9FDFFA);

  Camera();

  // The one that fills the window: the enabled camera of the highest `depth`, the oldest among equals. May be none.
  static Handle<Camera> Main();

  // The screen's width over its height.
  float Aspect() const;
  // What the screen shows of the world.
  Rect View() const { return View(Aspect()); }
  Rect View(float aspect) const;

  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ViewportToWorld(Vec2 viewport) const;
  Vec2 WorldToViewport(Vec2 world) const;

  // Draws the world as it is now, without overlays, into a new opaque texture.
  Texture RenderToTexture(int width, int height) const;

  float orthographicSize = 7;  // Half the view's height.
  Color backgroundColor = kSkyBlue;
  uint32_t cullingMask = ~0u;  // A bit for each object layer that it shows.
  int depth = 0;
};

}  // namespace engine
