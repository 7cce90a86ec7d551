#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// In pixels, from the screen's upper left corner to the text's.
struct GuiLabel {
  Vec2 position{0};
  int fontSize = 0;
  Color color;
  std::string text;
};

// Developers' labels on top of everything, asked for afresh each time a frame is drawn.
class GuiOverlay : public Renderer {
 public:
  GuiOverlay();

  virtual std::vector<GuiLabel> Labels() const = 0;

  Rect LocalBounds() const override;
  void Draw(Batch& batch) override;
};

}  // namespace engine
