#pragma once

namespace engine {

// Hands freed memory back to the system. Pictures and clips let go of theirs by themselves when nothing uses them.
void ReleaseUnusedMemory();

}  // namespace engine
