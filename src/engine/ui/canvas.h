#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// The root of a tree of UI objects. It covers the screen, scaled by its height, and draws the tree in order, parents
// first. Canvases do not nest; among themselves they go by `sortingOrder`.
//
// As an `overlay` it lies over the whole world, and the world positions of its objects are screen pixels. Otherwise it
// stands in the main camera's view and sorts among the world's renderers, and its objects may carry sprites.
class Canvas : public Renderer {
 public:
  // One canvas unit is then one unit of an SVG drawing, and a hundredth of a world unit.
  static constexpr float kReferenceHeight = 1400;

  Canvas();

  float ReferenceHeight() const;
  // Fits the canvas to the screen and runs the anchors and layouts below it. This happens by itself before each frame
  // is drawn.
  void Arrange();
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  // The topmost raycast target at that place on any enabled canvas, or none.
  static Object Raycast(Vec2 screen);

  Rect LocalBounds() const override;
  void Draw(Batch& batch) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnResize() override { Arrange(); }
  void OnLateFrame() override { Arrange(); }
};

// Beside a canvas, it sets how many units high that is.
class CanvasScaler : public Component {
 public:
  float referenceHeight = Canvas::kReferenceHeight;
};

// A new root object with a canvas.
Handle<Canvas> AddCanvas(std::string name, int sortingOrder = 0, bool overlay = true);

// Fades its object and everything below it, and may let touches through.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;
};

// What lies below its object neither shows nor takes touches outside that object's rectangle.
class RectMask : public Component {};

// A component that sizes or places rectangles. The canvas runs it after those of the object's children.
class Layout {
 public:
  virtual void ApplyLayout() = 0;

 protected:
  ~Layout() = default;
};

}  // namespace engine
