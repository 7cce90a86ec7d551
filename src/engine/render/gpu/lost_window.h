#pragma once

struct SDL_Window;

namespace engine {

// From now on, a window that another program destroys ends the game as a lost display does, when the next events are
// polled. One that is only unmapped, reparented, resized or iconified plays on. Does nothing on other systems than X.
void EndAtOnceWhenTheWindowIsDestroyed(SDL_Window* window);

}  // namespace engine
