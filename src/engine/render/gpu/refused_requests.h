#pragma once

namespace engine {

// From now on, a request that the X server refuses fails alone, and the game plays on: a window manager or another
// program can take a window away between a request about it and its answer. Xlib's own handler would end the game on
// the spot. SDL puts back the handler that it found when its video closes and sets one of its own in front when it
// opens, so call this both before and after SDL's video opens. Does nothing where there is no Xlib.
void PlayOnAfterRefusedRequests();

// Logs, once a run, each kind of refusal (error and request) that came before the last call. Call it once a frame,
// after the events are polled: X tells of a destroyed window before any refusal that follows from it, so by then
// a window that another program destroyed has ended the game with a line of its own.
void SayRefusedRequests();

}  // namespace engine
