#include "engine/render/gpu/surface.h"

#include <SDL.h>

#include <optional>
#include <stdexcept>

#include "engine/render/gpu/lost_display.h"
#include "engine/render/gpu/lost_window.h"
#include "engine/render/gpu/refused_requests.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver holds memory until the process ends; once unloaded, that would read as leaks. D-Bus does leak.
extern "C" int dlclose(void*) { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// g++ 12's runtime guesses the extent of the driver's thread-local blocks, now and then wrongly, and its leak check
// then crashes on them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace engine {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 200;

void SetHints(bool offscreen) {
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (!SDL_getenv(SDL_HINT_VIDEODRIVER)) {
    // Left to itself, SDL falls back to a driver that shows nothing, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
  }
  // The App owns the quit signals: an off-screen run ends on them in the usual way, a played one quits cleanly.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

SDL_Window* CreateWindow(const SurfaceOptions& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                          options.size.y, flags);
}

}  // namespace

Surface::Surface(const SurfaceOptions& options) {
  SetHints(options.offscreen);
  if (!options.offscreen) {
    EndAtOnceWhenTheDisplayIsLost();
    PlayOnAfterRefusedRequests();
  }
  const std::optional<WindowOpeningCrashLine> crashLine =
      options.offscreen ? std::nullopt : std::make_optional<WindowOpeningCrashLine>();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("there is no display to open a window on (") + SDL_GetError() + ")");
  }
  if (!options.offscreen) PlayOnAfterRefusedRequests();
  _window = CreateWindow(options);
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (!_context) {
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error("cannot open an OpenGL ES 3 window (" + reason + ")");
  }
  if (!options.offscreen) EndAtOnceWhenTheWindowIsDestroyed(_window);
  SDL_SetWindowMinimumSize(_window, kSmallestWidth, kSmallestHeight);
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
}

void Surface::Close() {
  LetTheWindowClose();
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Surface::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return size;
}

glm::ivec2 Surface::PointSize() const {
  glm::ivec2 size;
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return size;
}

void Surface::Present() {
  SayRefusedRequests();
  SDL_GL_SwapWindow(_window);
}

}  // namespace engine
