#pragma once

namespace engine {

// Keeps small what threads reserve, since the GL driver starts two for each core. By default glibc gives each thread
// that allocates a heap of its own, up to eight for each core, with 64 MiB of address space each, and gives a thread a
// stack as large as the main one's limit, 8 MiB as a rule: 2.3 GB for the driver's threads, nearly all of it unused.
// For the start, before any thread. A MALLOC_ARENA_MAX in the environment is left to rule.
void ReserveLittleForThreads();

// Hands freed memory back to the system. Pictures and clips let go of theirs by themselves when nothing uses them.
void ReleaseUnusedMemory();
// Moves the heap into pages of 2 MiB, where the system allows, or lets new pages be small again. For after a large
// scene is built: its frames read objects all over the heap, and in small pages the processor spends much of its
// time looking up their addresses (TLB misses). Where memory comes and goes, as in the painter, small pages cost less.
void UseLargePagesForHeap(bool large);

}  // namespace engine
