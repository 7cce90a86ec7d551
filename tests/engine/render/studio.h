/*
 * Gives the render tests a common stage: a window of 800 by 600 with one camera, helpers that
 * place a coloured square and read a colour back at a world position, and a matcher for colours.
 * Tests change the scene or the camera between readings.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/rig.h"
#include "support/stage.h"

namespace boats {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

MATCHER_P(LooksLike, color, "looks like " + testing::PrintToString(std::vector{color.r, color.g, color.b})) {
  *result_listener << "which is " << arg.r << " " << arg.g << " " << arg.b;
  // Ignores alpha. Each channel may be off by less than 0.02, about 5 steps of 255.
  return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) < 0.02f;
}

// A camera on a black ground, 8 by 6 units round the origin at 100 pixels a unit.
class Studio : public testing::Test {
 protected:
  Studio() {
    camera->orthographicSize = 3;
    camera->backgroundColor = Color::Black();
  }

  // One unit across.
  static Handle<SpriteRenderer> AddSquare(Color color, int order = 0, Object parent = {}, Vec2 position = {}) {
    const Object object = parent ? parent.AddChild("Square", position) : Object::Create("Square", position);
    const auto square = object.Add<SpriteRenderer>();
    square->sprite = Sprite::Square();
    square->color = color;
    square->sortingOrder = order;
    return square;
  }

  Color ColorAt(Vec2 world) const {
    // The conversion cuts off fractions: (0.5, 0) becomes pixel (450, 300). Each call takes a new
    // screenshot, so it shows the scene as it is now.
    const glm::ivec2 pixel(camera->WorldToScreen(world));
    return Graphics::Screenshot().GetPixel(pixel.x, pixel.y).ToColor();
  }

  // Members are made in the order they are declared, so the stage is up before the camera is
  // created.
  Stage stage{{.width = 800, .height = 600}};
  Handle<Camera> camera = Object::Create("Camera").Add<Camera>();
};

}  // namespace boats
