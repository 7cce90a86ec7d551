#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/platform/wall_clock.h"

namespace boats::Misc {

// Whether a network link is up. Ask before every request.
bool InternetAvailable();

// The operating system's name, without the details behind its slash.
std::string GetOperationSystemInfo();
std::string CutAtSlash(std::string_view operatingSystem);

// ASCII letters only.
std::string ToLower(std::string_view text);

// "RRGGBB".
std::string ColorToHex(engine::Color32 color);
// Opaque. Throws std::invalid_argument unless the text begins with six hexadecimal digits.
engine::Color32 HexToColor(std::string_view hex);

// Whole seconds since 1970-01-01 UTC, cut toward zero. In 64 bits, since 32 run out in January 2038.
std::int64_t UnixTime(engine::WallClock::TimePoint date);

// "3 days" in the current language; with a `size`, the number is in a rich-text size tag.
std::string GetDaysString(int days, int size);

// The Android API level; 0 elsewhere.
int GetSDKInt();

}  // namespace boats::Misc
