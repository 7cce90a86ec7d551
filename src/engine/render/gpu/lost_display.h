#pragma once

namespace engine {

// From now on, a connection to the X server that dies ends the game at once with one line and a failing status.
// Does nothing where there is no Xlib.
void EndAtOnceWhenTheDisplayIsLost();

}  // namespace engine
