/*
 * Answers questions about the device and converts colours, dates, day counts and system names into
 * the forms the game uses. The functions are independent of each other and keep no state.
 */
#include "common/misc.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/platform/android_bridge.h"
#include "engine/platform/device.h"
#include "engine/text/localization.h"

namespace boats::Misc {

using namespace engine;

bool InternetAvailable() { return Device::Reachability() != NetworkReachability::NotReachable; }

std::string GetOperationSystemInfo() { return CutAtSlash(Device::OperatingSystem()); }

std::string CutAtSlash(std::string_view operatingSystem) {
  const std::size_t slash = operatingSystem.find('/');
  // The character before the slash goes too, as it is taken for a space: "Linux 5 / x" gives
  // "Linux 5". With the slash at 0 or 1 nothing would remain, so the text stays whole.
  const bool cuts = slash != std::string_view::npos && slash > 1;
  return std::string(cuts ? operatingSystem.substr(0, slash - 1) : operatingSystem);
}

std::string ToLower(std::string_view text) {
  std::string lower;
  for (const unsigned char letter : text) lower += static_cast<char>(std::tolower(letter));
  return lower;
}

std::string ColorToHex(Color32 color) { return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b); }

Color32 HexToColor(std::string_view hex) {
  constexpr std::size_t kDigits = 6;
  std::uint32_t rgb = 0;
  // The length test comes first so that parsing cannot run past the end; the pointer test then
  // refuses a text such as 12G456, where parsing stops early.
  if (hex.size() < kDigits || std::from_chars(hex.data(), hex.data() + kDigits, rgb, 16).ptr != hex.data() + kDigits) {
    throw std::invalid_argument(fmt::format("Not a colour: {}", hex));
  }
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
          255};
}

std::int64_t UnixTime(WallClock::TimePoint date) {
  return std::chrono::duration_cast<std::chrono::duration<std::int64_t>>(date.time_since_epoch()).count();
}

std::string GetDaysString(int days, int size) {
  // 0 and everything from 5 up take days_4, 21 and 22 included.
  const char* term = days == 1 ? "days_1" : days >= 2 && days <= 4 ? "days_234" : "days_4";
  const std::string number = size > 0 ? fmt::format("<size={}>{}</size>", size, days) : std::to_string(days);
  // The translation is known only at run time, so fmt cannot check it while compiling and throws
  // on a malformed one.
  return fmt::format(fmt::runtime(Localization::Translate(term)), number);
}

int GetSDKInt() {
  try {
    return JavaCast<int>(AndroidBridge::Current().GetStatic("android.os.Build$VERSION", "SDK_INT"));
  } catch (const JavaError&) {
    return 0;
  }
}

}  // namespace boats::Misc
