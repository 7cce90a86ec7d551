#pragma once

#include <filesystem>

namespace engine {

// The baked pictures, sounds and texts: "assets" beside the program, whatever the working folder.
const std::filesystem::path& AssetsFolder();

}  // namespace engine
