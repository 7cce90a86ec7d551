#include "engine/app/window.h"

#include <SDL.h>

#include <thread>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/gpu/surface.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

constexpr std::int64_t kMouse = -1;
constexpr auto kFrameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
// A frame that is off by less than this counts as exact: the clock's jitter must not show as judder.
constexpr float kJitter = Time::kFrame / 4;
constexpr float kLongestFrame = 0.1f;

// Fractions from the top left corner, as SDL gives them.
Vec2 ScreenPlace(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * Screen::Size(); }

void OnFinger(const SDL_TouchFingerEvent& finger) {
  // A touchpad moves the mouse; its fingers are not on the screen.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const Vec2 place = ScreenPlace({finger.x, finger.y});
  if (finger.type == SDL_FINGERDOWN) Input::ReportFingerDown(finger.fingerId, place);
  if (finger.type == SDL_FINGERMOTION) Input::ReportFingerMove(finger.fingerId, place);
  if (finger.type == SDL_FINGERUP) Input::ReportFingerUp(finger.fingerId, place);
}

void OnKey(const SDL_KeyboardEvent& key) {
  if (!key.repeat && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK)) Input::ReportBackKey();
}

void OnWindowChange(Uint8 change) {
  switch (change) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return App::ReportFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return App::ReportFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED: return App::ReportPause(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return App::ReportPause(false);
  }
}

}  // namespace

Window::Window(const AppConfig& config)
    : _surface(Graphics::OpenWindow({config.title, {config.width, config.height}, config.fullscreen})) {
  // The first frame is due at once, and counts as a whole one.
  _due = _lastFrame = Clock::now() - kFrameLength;
  ReportSize();
}

void Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
  ReportSize();
}

float Window::WaitForFrame() {
  // Time that was lost is not made up for by hurrying.
  _due = std::max(_due + kFrameLength, Clock::now());
  std::this_thread::sleep_until(_due);
  const Clock::time_point now = Clock::now();
  const float seconds = std::chrono::duration<float>(now - _lastFrame).count();
  _lastFrame = now;
  return std::abs(seconds - Time::kFrame) < kJitter ? Time::kFrame : std::min(seconds, kLongestFrame);
}

void Window::ReportSize() const {
  const glm::ivec2 size = glm::max(_surface.PixelSize(), 1);
  if (Vec2(size) != Screen::Size()) Screen::Resize(size.x, size.y);
}

Vec2 Window::MousePlace(int x, int y) const {
  return ScreenPlace((Vec2(x, y) + 0.5f) / Vec2(glm::max(_surface.PointSize(), 1)));
}

void Window::OnEvent(const SDL_Event& event) const {
  switch (event.type) {
    case SDL_QUIT: return App::RequestQuit();
    case SDL_APP_WILLENTERBACKGROUND: return App::ReportPause(true);
    case SDL_APP_DIDENTERFOREGROUND: return App::ReportPause(false);
    case SDL_WINDOWEVENT: return OnWindowChange(event.window.event);
    case SDL_KEYDOWN: return OnKey(event.key);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return OnFinger(event.tfinger);
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK)
        Input::ReportFingerMove(kMouse, MousePlace(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      (event.type == SDL_MOUSEBUTTONDOWN ? Input::ReportFingerDown : Input::ReportFingerUp)(
          kMouse, MousePlace(event.button.x, event.button.y));
      return;
  }
}

}  // namespace engine
