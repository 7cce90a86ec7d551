#pragma once

#include <glm/vec2.hpp>
#include <string>

struct SDL_Window;

namespace engine {

struct SurfaceOptions {
  std::string title;
  glm::ivec2 size{};
  bool fullscreen = false;
  bool offscreen = false;  // Needs no display.
};

// A window with a current OpenGL ES 3 context.
class Surface {
 public:
  // Throws std::runtime_error with a line fit for the user.
  explicit Surface(const SurfaceOptions& options);
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface() { Close(); }

  glm::ivec2 PixelSize() const;
  // In the units of mouse events, which are larger than pixels on a dense display.
  glm::ivec2 PointSize() const;
  void Present();

 private:
  void Close();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace engine
