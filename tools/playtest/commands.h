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

// Runs each job in a process of its own, a few at a time, and gives the number that failed or logged an error.
int RunApart(const std::vector<std::function<void()>>& jobs);

}  // namespace boats::playtest
