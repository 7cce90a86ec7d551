#include "engine/core/assets.h"

#include <SDL.h>

#include <memory>

namespace engine {

const std::filesystem::path& AssetsFolder() {
  static const std::filesystem::path folder = [] {
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), &SDL_free);
    return std::filesystem::path(programFolder ? programFolder.get() : ".") / "assets";
  }();
  return folder;
}

}  // namespace engine
