#pragma once

struct SDL_Window;

namespace engine {

// From now on, a window that another program destroys ends the game as a lost display does, when the next events are
// polled. One that is only unmapped, reparented, resized or iconified plays on. Does nothing on other systems than X.
void EndAtOnceWhenTheWindowIsDestroyed(SDL_Window* window);
// Before the game closes its window itself.
void LetTheWindowClose();

// Called with each request that the X server refuses. One that finds no window or drawable by the game window's id
// ends the game at once, from inside the call that met it: the graphics driver does not check what it asked about its
// window, and would draw into memory that the answer did not size.
void EndAtOnceIfTheWindowIsMissing(int error, unsigned long resource);

}  // namespace engine
