#pragma once

#include <functional>
#include <string_view>

namespace engine {

// From now on, a connection to the X server that dies ends the game at once with one line and a failing status, after
// the calls below. Does nothing where there is no Xlib. Call it on the main thread.
void EndAtOnceWhenTheDisplayIsLost();

// Ends the game as a lost display does: at once, with this line, the calls below and a failing status.
[[noreturn]] void EndAsAtALostDisplay(std::string_view line);

// Adds a call that runs when the display or the game's window is lost, before the game ends, for what must not be lost
// with it, such as values not yet saved. It runs as an ordinary call on the main thread, from inside whatever call of
// the window or of OpenGL found the loss, so it must touch neither. Calls run in the order added.
void BeforeEndingForALostDisplay(std::function<void()> call);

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
