#pragma once

#include <filesystem>

namespace engine {

// The baked pictures, sounds and texts: "assets" beside the program, or else the installed ../share/boats.
const std::filesystem::path& AssetsFolder();

}  // namespace engine
