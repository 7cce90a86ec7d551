/*
 * Ends the game when its X11 window vanishes, noticed either by a watch on SDL's events or by a
 * refused X request. Both compare against one stored window id, which LetTheWindowClose resets so
 * that the game's own closing does not count as a loss.
 */
#include "engine/render/gpu/lost_window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

#include "engine/render/gpu/lost_display.h"

namespace engine {
namespace {

constexpr char kLostWindow[] = "boats: another program destroyed the game's window\n";

// Read on whichever thread Xlib reports a refusal.
std::atomic<::Window> gameWindow = 0;

// Only X tells of a window destroyed, and only through its own events.
int EndAtOnceIfDestroyed(void*, SDL_Event* event) {
  if (event->type != SDL_SYSWMEVENT || event->syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
  const XEvent& x = event->syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && x.xdestroywindow.window == gameWindow) EndAsAtALostDisplay(kLostWindow);
  return 0;
}

}  // namespace

void EndAtOnceWhenTheWindowIsDestroyed(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads the version to learn the struct's layout, so it must be set before the query.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  gameWindow = info.info.x11.window;
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  SDL_AddEventWatch(EndAtOnceIfDestroyed, nullptr);
}

void LetTheWindowClose() {
  SDL_DelEventWatch(EndAtOnceIfDestroyed, nullptr);
  gameWindow = 0;
}

void EndAtOnceIfTheWindowIsMissing(int error, unsigned long resource) {
  // The id is 0 while no window is watched, so a resource of 0 must not match it.
  if ((error == BadWindow || error == BadDrawable) && resource != 0 && resource == gameWindow) {
    EndAsAtALostDisplay(kLostWindow);
  }
}

}  // namespace engine
