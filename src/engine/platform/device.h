#pragma once

#include <optional>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

// Facts about the machine that the game runs on.
struct Device {
  static std::string Model();
  // For example "Debian GNU Linux 12 (bookworm) / Linux 6.1.0 x86_64".
  static std::string OperatingSystem();
  static int MemoryMegabytes();
  static std::string GraphicsName();
  // The user's first language, as a code such as "ja"; empty when unknown.
  static std::string Language();
  // 0 when unknown.
  static float ScreenDpi();
  // OpenGL ES has no way to ask, so this is 0, for unknown.
  static int GraphicsMemoryMegabytes() { return 0; }

  // Whether a network link is up; it says nothing about the internet behind it.
  static NetworkReachability Reachability();
  // When set, stands in for the system's answer.
  static inline std::optional<NetworkReachability> forcedReachability;
};

}  // namespace engine
