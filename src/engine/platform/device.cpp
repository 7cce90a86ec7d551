#include "engine/platform/device.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <fstream>
#include <string_view>

namespace engine {
namespace {

// The rest of the file's first line that starts with `prefix`, without quotes.
std::string ReadSetting(const char* path, std::string_view prefix = {}) {
  // A file that cannot be opened ends the loop at once and gives an empty string, as does one
  // without a match. The empty default prefix matches the first line.
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with(prefix)) continue;
    std::erase(line, '"');
    return line.substr(prefix.size());
  }
  return {};
}

bool IsConnected(const ifaddrs& link) {
  // An interface may have no address at all, so the pointer is tested before its family is read.
  const bool hasAddress =
      link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
  // Loopback runs even without a network and would otherwise count as a connection.
  return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

std::string Device::Model() {
  const std::string model = ReadSetting("/sys/class/dmi/id/product_name");
  return model.empty() ? "PC" : model;
}

std::string Device::OperatingSystem() {
  utsname kernel{};
  uname(&kernel);
  const std::string name = ReadSetting("/etc/os-release", "PRETTY_NAME=");
  const std::string release = fmt::format("{} {} {}", kernel.sysname, kernel.release, kernel.machine);
  // The slash parts the system's name from its details, so the name itself must hold none.
  std::string plainName = name.empty() ? kernel.sysname : name;
  // For example "Debian GNU/Linux 12 (bookworm)" becomes "Debian GNU Linux 12 (bookworm)".
  std::ranges::replace(plainName, '/', ' ');
  return plainName + " / " + release;
}

int Device::MemoryMegabytes() { return SDL_GetSystemRAM(); }

std::string Device::GraphicsName() {
  // glGetString needs a context that is current on the calling thread.
  if (!SDL_GL_GetCurrentContext()) return {};
  const GLubyte* name = glGetString(GL_RENDERER);
  return name ? reinterpret_cast<const char*>(name) : "";
}

std::string Device::Language() {
  // SDL's list is one allocation that ends in an entry with a null language, so testing the first
  // entry also covers an empty list.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
  return locales && locales->language ? locales->language : "";
}

float Device::ScreenDpi() {
  float dpi = 0;
  return SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

NetworkReachability Device::Reachability() {
  if (forcedReachability) return *forcedReachability;
  ifaddrs* links = nullptr;
  // Where the system will not tell, let requests find out.
  if (getifaddrs(&links) != 0) return NetworkReachability::ViaLocalNetwork;
  bool connected = false;
  for (const ifaddrs* link = links; link; link = link->ifa_next) connected = connected || IsConnected(*link);
  freeifaddrs(links);
  return connected ? NetworkReachability::ViaLocalNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
