#pragma once

#include "common/prelude.h"

// Sounds that belong to a place on the road.
namespace boats {

// For an island from MakeIsland: its own tune takes over from the playlist while the boat is there.
void AddIslandTune(Object island, std::string_view clip);
void AddLoopWhileOpen(Object island, std::string_view clip);
// For an object with a trigger: a loop that swells as the boat, once inside, nears the middle.
void AddNearbyLoop(Object area, std::string_view clip);

}  // namespace boats
