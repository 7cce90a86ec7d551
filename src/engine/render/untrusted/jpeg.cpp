// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <csetjmp>

#include "engine/render/untrusted/untrusted_image.h"

namespace engine {
namespace {

// A progressive picture needs about ten; each scan walks every block again, so endless ones would be endless work.
constexpr int kMostScans = 100;
// Well above what the coefficients of the largest picture take.
constexpr long kMostLibraryMemory = 64 << 20;
constexpr int kBytesPerPixel = 4;

// Only trivial members: the library's errors jump back over the frames that use it.
struct JpegReader {
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  jpeg_progress_mgr progress;
  std::jmp_buf failed;
  const std::atomic<bool>* abandon;
};

JpegReader& ReaderOf(j_common_ptr info) { return *static_cast<JpegReader*>(info->client_data); }

[[noreturn]] void GiveUp(j_common_ptr info) { std::longjmp(ReaderOf(info).failed, 1); }

void Ignore(j_common_ptr) {}

void WatchProgress(j_common_ptr info) {
  const JpegReader& reader = ReaderOf(info);
  if (reader.info.input_scan_number > kMostScans || reader.abandon->load(std::memory_order_relaxed)) GiveUp(info);
}

void Prepare(JpegReader& reader, const std::atomic<bool>& abandon) {
  reader.info.err = jpeg_std_error(&reader.errors);
  reader.errors.error_exit = GiveUp;
  reader.errors.output_message = Ignore;
  reader.progress.progress_monitor = WatchProgress;
  reader.abandon = &abandon;
}

// Pictures made for print come in inks; the library gives them as inks, never as colours.
bool IsInInks(J_COLOR_SPACE space) { return space == JCS_CMYK || space == JCS_YCCK; }

// Turns a row of cyan, magenta, yellow and black into red, green, blue and opaque. Adobe's programs store each ink
// inverted, so that 255 is none of it; other writers store the ink itself.
void InksToColours(JSAMPROW row, JDIMENSION width, bool inverted) {
  constexpr int kFull = 255;
  for (JSAMPROW pixel = row; pixel < row + static_cast<size_t>(width) * kBytesPerPixel; pixel += kBytesPerPixel) {
    const int unblack = inverted ? pixel[3] : kFull - pixel[3];
    for (int channel = 0; channel < 3; ++channel) {
      const int uninked = inverted ? pixel[channel] : kFull - pixel[channel];
      pixel[channel] = static_cast<JSAMPLE>((uninked * unblack + kFull / 2) / kFull);
    }
    pixel[3] = kFull;
  }
}

bool Fits(const jpeg_decompress_struct& info) {
  return info.image_width >= 1 && info.image_height >= 1 && info.image_width <= kLargestDecodedSide &&
         info.image_height <= kLargestDecodedSide;
}

// No object with a destructor may live in this frame or below it while the library runs: its errors jump here.
bool ReadPixels(JpegReader& reader, std::span<const uint8_t> bytes, Bitmap& bitmap) {
  if (setjmp(reader.failed)) return false;
  jpeg_create_decompress(&reader.info);
  reader.info.client_data = &reader;
  reader.info.progress = &reader.progress;
  reader.info.mem->max_memory_to_use = kMostLibraryMemory;
  jpeg_mem_src(&reader.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&reader.info, TRUE) != JPEG_HEADER_OK || !Fits(reader.info)) return false;
  const bool inInks = IsInInks(reader.info.jpeg_color_space);
  reader.info.out_color_space = inInks ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(&reader.info);
  if (reader.info.output_components != kBytesPerPixel || !Fits(reader.info)) return false;

  bitmap = Bitmap(static_cast<int>(reader.info.output_width), static_cast<int>(reader.info.output_height));
  while (reader.info.output_scanline < reader.info.output_height) {
    if (reader.abandon->load(std::memory_order_relaxed)) return false;
    JSAMPROW row = reinterpret_cast<JSAMPROW>(&bitmap.At(0, bitmap.height - 1 - reader.info.output_scanline));
    if (jpeg_read_scanlines(&reader.info, &row, 1) != 1) return false;
    if (inInks) InksToColours(row, reader.info.output_width, reader.info.saw_Adobe_marker);
  }
  // What follows the last row is not read: it can only be more scans.
  return true;
}

}  // namespace

std::optional<Bitmap> DecodeUntrustedJpeg(std::span<const uint8_t> bytes, const std::atomic<bool>& abandon) {
  JpegReader reader{};
  Prepare(reader, abandon);
  Bitmap bitmap;
  bool read = false;
  try {
    read = ReadPixels(reader, bytes, bitmap);
  } catch (const std::bad_alloc&) {
    read = false;
  }
  jpeg_destroy_decompress(&reader.info);
  if (!read) return std::nullopt;
  return bitmap;
}

}  // namespace engine
