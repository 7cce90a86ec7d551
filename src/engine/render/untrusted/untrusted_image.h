#pragma once

#include <atomic>
#include <optional>
#include <span>

#include "engine/render/art/bitmap.h"

namespace engine {

// Reads PNG or JPEG bytes that came from anywhere, with decoders made for hostile input. None when the bytes are
// broken, of another kind, longer than kLargestDecodedSide on a side, or when `abandon` turns true on the way. The
// memory taken stays near that of the pixels, and the work near what they take to decode.
std::optional<Bitmap> DecodeUntrustedImage(std::span<const uint8_t> bytes, const std::atomic<bool>& abandon);
std::optional<Bitmap> DecodeUntrustedPng(std::span<const uint8_t> bytes, const std::atomic<bool>& abandon);
std::optional<Bitmap> DecodeUntrustedJpeg(std::span<const uint8_t> bytes, const std::atomic<bool>& abandon);

}  // namespace engine
