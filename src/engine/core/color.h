/*
 * Keeps colours as floats for arithmetic and as bytes for pixels. The float operators do not
 * clamp, so a sum may leave 0 to 1 until Color32::From brings it back.
 */
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

// Straight alpha, channels 0 to 1. White by default, so that it tints nothing.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Reads 0xRRGGBB and ignores the bits above: 0xFF8000 gives r 1, g 128 / 255 or about 0.502, b
  // 0.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) { return from + (to - from) * Clamp01(t); }

// One RGBA pixel.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  static constexpr Color32 From(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
  constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Color32&) const = default;

 private:
  // The added 0.5 rounds to the nearest step where the cast alone would round down: 0.5 gives
  // 127.5 + 0.5 = 128. Clamping comes first, so that 1.2 gives 255 and does not overflow the byte.
  static constexpr std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }
};

}  // namespace engine
