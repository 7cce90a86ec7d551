#pragma once

#include "engine/render/texture.h"

namespace engine {

class Camera;
class Surface;
struct SurfaceOptions;

// About the last picture that was drawn.
struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  int atlasPages = 0;
  int uploads = 0;     // Pictures whose pixels were sent to the driver.
  double buildMs = 0;  // Sorting, unpacking pictures and building batches; none of the driver's work.
};

// Drawing, as the frame loop and tests see it. OpenGL starts with the first picture: in the window when one is open,
// else off-screen, so a run that asks for no picture needs no graphics at all.
class Graphics {
 public:
  // Throws, with a line fit for the user, when there is no display or no OpenGL ES 3.
  static Surface& OpenWindow(const SurfaceOptions& options);
  static void Shutdown();

  // Once a frame, drawn or not: finds what the main camera sees and tells the renderers for which that changed.
  static void UpdateVisibility();
  // Draws what the last UpdateVisibility found, into the window. Without one it draws off-screen and waits for the
  // driver, for timing.
  static void DrawFrame();
  // All of DrawFrame but the painting of pixels: a quick way to the figures below.
  static void RehearseFrame();
  // Waits until the driver has painted all that it was given, which a window without a display would not.
  static void AwaitPainting();
  // What the screen would show now.
  static Texture Screenshot();
  static const FrameStats& Stats();
  // Pixels shaded over pixels in the last picture. Slow: keep it out of what is timed.
  static float Overdraw();

 private:
  friend class Camera;
  static Texture Photograph(const Camera& camera, int width, int height);
};

}  // namespace engine
