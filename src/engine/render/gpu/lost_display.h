#pragma once

namespace engine {

// From now on, a connection to the X server that dies ends the game at once with one line and a failing status.
// Does nothing where there is no Xlib.
void EndAtOnceWhenTheDisplayIsLost();

// While one lives, a crash says in one line that it came while the window opened, and then goes on as it would have:
// a display that goes away at that moment can bring the graphics driver down before Xlib notices.
class WindowOpeningCrashLine {
 public:
  WindowOpeningCrashLine();
  ~WindowOpeningCrashLine();
  WindowOpeningCrashLine(const WindowOpeningCrashLine&) = delete;
  WindowOpeningCrashLine& operator=(const WindowOpeningCrashLine&) = delete;
};

}  // namespace engine
