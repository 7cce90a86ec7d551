#pragma once

namespace engine {

// From now on a write to a pipe whose reader has gone, such as a launcher's log reader that ended, and one past the
// file size limit fail with an error (EPIPE, EFBIG), where by default their signals would end the game. What the game
// starts gets the default actions back, as a signal that is caught is reset by exec.
void LetFailedWritesFail();

}  // namespace engine
