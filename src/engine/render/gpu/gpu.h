#pragma once

#include <span>

#include "engine/core/work_time.h"
#include "engine/render/art/bitmap.h"
#include "engine/render/gpu/draw_list.h"

namespace engine {

// A block of an atlas page, in pixels.
struct AtlasSlot {
  int page = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Every OpenGL call of the game. Its objects belong to the current context and go with it.
class Gpu {
 public:
  // Throws std::runtime_error when the driver cannot build the shaders.
  Gpu();

  // Replaces the atlas by one of that many pages, whose pixels are undefined.
  void ResetAtlas(int pages);
  void Upload(const AtlasSlot& slot, std::span<const uint32_t> mipChain);
  void DrawToWindow(const DrawList& list);
  Bitmap DrawToBitmap(const DrawList& list);
  // Waits until everything is drawn.
  void Finish();

  // All the work time spent inside the driver so far.
  Milliseconds DriverTime() const { return _driverTime; }

 private:
  void Draw(const DrawList& list);

  struct Program {
    unsigned id = 0;
    // Looked up once: a question to the driver waits until it has done all that it was given.
    int targetSize = -1;
  };

  Program _textured;
  Program _flat;
  unsigned _atlas = 0;
  Milliseconds _driverTime{};
};

}  // namespace engine
