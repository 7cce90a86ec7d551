#pragma once

#include <chrono>

#include "engine/app/app.h"

union SDL_Event;

namespace engine {

class Surface;

// Opens the game's window and reports what happens to it to Input, Screen and App. Graphics::Shutdown closes it.
class Window {
 public:
  explicit Window(const AppConfig& config);

  void PollEvents();
  // Sleeps until the next sixtieth of a second is due, and gives the seconds that this frame stands for.
  float WaitForFrame();

 private:
  using Clock = std::chrono::steady_clock;

  void ReportSize() const;
  void OnEvent(const SDL_Event& event) const;
  Vec2 MousePlace(int x, int y) const;

  Surface& _surface;
  Clock::time_point _due;
  Clock::time_point _lastFrame;
};

}  // namespace engine
