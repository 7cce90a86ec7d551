#pragma once

#include <filesystem>

#include "common/prelude.h"
#include "engine/app/app.h"

// Each command gives the process's exit status, or throws.
namespace boats::playtest {

// Draws one template over sky and sea, `seconds` after it was made.
int Show(AppConfig config, const std::string& name, const std::filesystem::path& file, float seconds);
// Writes folder/STOP.png for the stops named, or for all.
int Tour(const AppConfig& config, const std::filesystem::path& folder, const std::vector<std::string>& stops);
// Plays at random, and fails on a crash, a logged error, a position that is no number or a dead end. It then draws the
// screen into `lastPicture`, unless that is empty.
int Monkey(AppConfig config, float minutes, const std::filesystem::path& lastPicture);
// Plays whole roads and prints a line of "name value" for each figure.
int Bench(const AppConfig& config, int roads);
// Opens an off-screen window and ends with the main menu's first picture, for Bench to time. The data folder is
// the caller's, and new.
int FirstPicture(AppConfig config);

// Runs each job in a process of its own, a few at a time, and gives the number that failed or logged an error.
int RunApart(const std::vector<std::function<void()>>& jobs);

}  // namespace boats::playtest
