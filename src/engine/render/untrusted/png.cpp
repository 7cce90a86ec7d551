#include <spng.h>

#include <memory>

#include "engine/render/untrusted/untrusted_image.h"

namespace engine {
namespace {

// No chunk that we keep is this long; the picture's own data is not held to it.
constexpr size_t kLargestChunk = 1 << 20;
constexpr size_t kLargestChunkCache = 4 << 20;
constexpr size_t kBytesPerPixel = 4;

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

bool FitsTheLimits(spng_ctx* png, const spng_ihdr& header) {
  size_t size = 0;
  return spng_decoded_image_size(png, SPNG_FMT_RGBA8, &size) == 0 &&
         size == static_cast<size_t>(header.width) * header.height * kBytesPerPixel &&
         size <= static_cast<size_t>(kLargestDecodedSide) * kLargestDecodedSide * kBytesPerPixel;
}

// Row by row, so that a picture can be abandoned midway. The rows come top first, and interlaced ones in passes.
bool ReadRows(spng_ctx* png, Bitmap& bitmap, const std::atomic<bool>& abandon) {
  if (spng_decode_image(png, nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_PROGRESSIVE | SPNG_DECODE_TRNS) != 0) {
    return false;
  }
  const size_t rowBytes = static_cast<size_t>(bitmap.width) * kBytesPerPixel;
  for (int status = 0; status != SPNG_EOI;) {
    if (abandon.load(std::memory_order_relaxed)) return false;
    spng_row_info row{};
    // The last row of an interlaced picture one row high is not marked as the end; only the next question tells.
    if (const int info = spng_get_row_info(png, &row); info != 0) return info == SPNG_EOI;
    const int y = bitmap.height - 1 - static_cast<int>(row.row_num);
    status = spng_decode_row(png, &bitmap.At(0, y), rowBytes);
    if (status != 0 && status != SPNG_EOI) return false;
  }
  return true;
}

}  // namespace

std::optional<Bitmap> DecodeUntrustedPng(std::span<const uint8_t> bytes, const std::atomic<bool>& abandon) {
  const Context png(spng_ctx_new(0), &spng_ctx_free);
  spng_ihdr header{};
  if (!png || spng_set_image_limits(png.get(), kLargestDecodedSide, kLargestDecodedSide) != 0 ||
      spng_set_chunk_limits(png.get(), kLargestChunk, kLargestChunkCache) != 0 ||
      spng_set_png_buffer(png.get(), bytes.data(), bytes.size()) != 0 || spng_get_ihdr(png.get(), &header) != 0 ||
      !FitsTheLimits(png.get(), header)) {
    return std::nullopt;
  }
  Bitmap bitmap(static_cast<int>(header.width), static_cast<int>(header.height));
  if (!ReadRows(png.get(), bitmap, abandon)) return std::nullopt;
  return bitmap;
}

}  // namespace engine
