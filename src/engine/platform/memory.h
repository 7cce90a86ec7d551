#pragma once

namespace engine {

// Hands freed memory back to the system. Pictures and clips let go of theirs by themselves when nothing uses them.
void ReleaseUnusedMemory();
// Moves the heap into pages of 2 MiB, where the system allows, or lets new pages be small again. For after a large
// scene is built: its frames read objects all over the heap, and in small pages the processor spends much of its
// time looking up their addresses (TLB misses). Where memory comes and goes, as in the painter, small pages cost less.
void UseLargePagesForHeap(bool large);

}  // namespace engine
