/*
 * Names the colour sets that the sky is painted with, each packed from five hex values by one
 * helper, for the times of day, the sky's own zones and the weathers.
 */
#pragma once

#include "ride/sky/sky_palette.h"

namespace boats::Palettes {

// From the zenith, which only a flying boat sees, down to the horizon; then the far land.
constexpr SkyColorGradientPalete Of(uint32_t zenith, uint32_t top, uint32_t middle, uint32_t horizon, uint32_t land) {
  using engine::Color;
  // Filled by position, so the order must match the fields of SkyColorGradientPalete.
  return {Color::Hex(zenith), Color::Hex(top), Color::Hex(middle), Color::Hex(horizon), Color::Hex(land)};
}

inline constexpr auto kMorning = Of(0x6FA2EC, 0x8FB8F2, 0xFFC9CF, 0xFFE9B0, 0xC2AED6);
inline constexpr auto kDay = Of(0x3B94E8, 0x4FB8F5, 0x9FDFFA, 0xE9FAF0, 0x86D3CC);
inline constexpr auto kNight = Of(0x161A4E, 0x1E2463, 0x3F429A, 0x9572C6, 0x4B4A9E);

inline constexpr auto kSunset = Of(0x6675BD, 0x9A7FDC, 0xFF9E9A, 0xFFD873, 0xC9739F);
// Shares its zenith with the night, so a boat high up sees no change there.
inline constexpr auto kNorthernLights = Of(0x161A4E, 0x1E2A6B, 0x2B5C9E, 0x5CCDBB, 0x2A5C94);
inline constexpr auto kRain = Of(0x5A6FB8, 0x6583D6, 0x8FB2EC, 0xC9E4FA, 0x7FA3DB);
inline constexpr auto kSnow = Of(0x6F9BE0, 0x7FA6E6, 0xA9C4F2, 0xE4E4FA, 0xA3B4E3);
inline constexpr auto kBlossom = Of(0x4FB8F5, 0x7CCBF7, 0xCDEFF0, 0xFFE3EA, 0xA8D9A8);

}  // namespace boats::Palettes
