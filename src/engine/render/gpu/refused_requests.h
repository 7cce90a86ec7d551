#pragma once

namespace engine {

// From now on, a request that the X server refuses fails alone, and the game plays on: a window manager or another
// program can take a window away between a request about it and its answer. Xlib's own handler would end the game on
// the spot. SDL puts back the handler that it found when its video closes and sets one of its own in front when it
// opens, so call this both before and after SDL's video opens. Does nothing where there is no Xlib.
void PlayOnAfterRefusedRequests();

// Logs each kind of refusal (error and request) that came since the last call, once a run. Call it where the window
// is known to stand, since a window that another program destroyed ends the game with a line of its own.
void SayRefusedRequests();

}  // namespace engine
