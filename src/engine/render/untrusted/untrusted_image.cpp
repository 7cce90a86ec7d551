/*
 * Picks the decoder by the first bytes alone, never by a name. Bytes with neither start give none
 * before any decoder sees them.
 */
#include "engine/render/untrusted/untrusted_image.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<uint8_t, 3> kJpegStart = {0xFF, 0xD8, 0xFF};

bool StartsWith(std::span<const uint8_t> bytes, std::span<const uint8_t> start) {
  // The size test must come first, as std::equal reads as many bytes as `start` has.
  return bytes.size() >= start.size() && std::equal(start.begin(), start.end(), bytes.begin());
}

}  // namespace

std::optional<Bitmap> DecodeUntrustedImage(std::span<const uint8_t> bytes, const std::atomic<bool>& abandon) {
  if (StartsWith(bytes, kPngSignature)) return DecodeUntrustedPng(bytes, abandon);
  if (StartsWith(bytes, kJpegStart)) return DecodeUntrustedJpeg(bytes, abandon);
  return std::nullopt;
}

}  // namespace engine
