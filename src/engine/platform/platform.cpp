#include "engine/platform/platform.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/core/log.h"
#include "engine/net/address.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> kOpenableSchemes = {"http://", "https://", "mailto:", "market://"};

bool IsHome(const char* folder) {
  std::error_code ignored;
  return folder && folder[0] == '/' && std::filesystem::is_directory(folder, ignored);
}

// $HOME when it names a folder, else the user database's, as desktop libraries do. Never the current folder, nor one
// that would be made from the root.
std::optional<std::filesystem::path> HomeFolder() {
  if (const char* home = std::getenv("HOME"); IsHome(home)) return home;
  const passwd* user = getpwuid(getuid());
  if (user && IsHome(user->pw_dir)) return user->pw_dir;
  return std::nullopt;
}

// The game's folder in a base folder by the freedesktop rules: the variable when it holds an absolute path, else a
// place under home. Empty where it would be under home and there is none.
std::filesystem::path UserFolder(const char* variable, const char* underHome) {
  if (const char* folder = std::getenv(variable); folder && folder[0] == '/') {
    return std::filesystem::path(folder) / Platform::identifier;
  }
  const std::optional<std::filesystem::path> home = HomeFolder();
  return home ? *home / underHome / Platform::identifier : std::filesystem::path();
}

// An opener may read an address line by line or split it at blanks, so those come only percent-encoded.
bool IsOpenable(const std::string& url) {
  return IsCleanAddress(url) && std::ranges::any_of(kOpenableSchemes, [&](std::string_view scheme) {
           return SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
         });
}

}  // namespace

std::string Platform::version = BOATS_VERSION;
RuntimePlatform Platform::current = RuntimePlatform::Linux;

void Platform::UseDataFolder(const std::filesystem::path& folder) {
  if (folder.empty()) {
    persistentDataPath = UserFolder("XDG_DATA_HOME", ".local/share");
    if (persistentDataPath.empty()) {
      throw std::runtime_error("no home folder to keep the game's files in: give one with --data-dir");
    }
    temporaryCachePath = UserFolder("XDG_CACHE_HOME", ".cache");
  } else {
    persistentDataPath = folder;
    temporaryCachePath = CacheFolderIn(folder);
  }
  if (cacheInMemory) temporaryCachePath.clear();
}

void Platform::SetSleepTimeout(int timeout) {
  if (timeout == kNeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

bool Platform::OpenUrl(const std::string& url) {
  if (!IsOpenable(url)) {
    Log::Warning("Refused to open {:?}", url);
    return false;
  }
  if (urlOpener) return urlOpener(url);
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("Cannot open {:?}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
