/*
 * Works out the data folder once, on the first call, and hands out that same path from then on.
 */
#include "engine/core/assets.h"

#include <SDL.h>

#include <memory>

namespace engine {

const std::filesystem::path& AssetsFolder() {
  static const std::filesystem::path folder = [] {
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), &SDL_free);
    const std::filesystem::path program(programFolder ? programFolder.get() : ".");
    const std::filesystem::path installed = (program / "../share/boats").lexically_normal();
    std::error_code ignored;
    // With neither folder there, the one beside the program is still returned. The error code
    // keeps the checks from throwing.
    return !exists(program / "assets", ignored) && exists(installed, ignored) ? installed : program / "assets";
  }();
  return folder;
}

}  // namespace engine
