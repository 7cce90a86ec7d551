#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "persistence/value.h"

namespace boats {

// Runs a bash script in `folder`, in which a folder `data` is made first, and gives what it printed. The script has
// the game's program in $BOATS, sound off, and these to call:
// - `start_display` starts an X server of its own on a free display, which ends with the script;
//   `start_some_display` falls back to drawing off-screen where there is no X server to start;
// - `await_stores` waits until the game ($game) has opened its stores, for at most a minute;
// - `await_end` prints the game's status, or "still running" when it has not ended within $BOUND seconds.
std::string Script(const std::string& script, const std::filesystem::path& folder);
bool HasXvfb();

std::string ReadFile(const std::filesystem::path& path);
std::vector<std::string> Lines(const std::string& text);
// The game's own lines in a file of what it printed, less the one that says that this machine has no sound.
std::vector<std::string> GameLines(const std::filesystem::path& errors);

// The whole table that a store file holds; throws for a damaged one.
Table Store(const std::filesystem::path& path);
// No store in the folder is damaged, nor was one moved aside.
void ExpectWholeStores(const std::filesystem::path& folder);
// The analytics record that the game's clean exit leaves in its queue, which a game that is killed never writes.
bool QuitWasRecorded(const std::filesystem::path& data);

}  // namespace boats
