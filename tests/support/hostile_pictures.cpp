// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include "support/hostile_pictures.h"

#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace boats {
namespace {

constexpr int kGrey = 0x80;

void AppendBigEndian(std::string& to, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) to += static_cast<char>((value >> shift) & 0xFF);
}

void AppendChunk(std::string& png, const char* type, const std::string& data) {
  AppendBigEndian(png, static_cast<uint32_t>(data.size()));
  const std::string typed = type + data;
  png += typed;
  AppendBigEndian(png, crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
}

// Deflates `input` onto `output`, and flushes so that what follows refers to nothing before it.
void Deflate(z_stream& stream, const std::string& input, std::string& output, int flush) {
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
  stream.avail_in = static_cast<uInt>(input.size());
  char buffer[1 << 16];
  do {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    deflate(&stream, flush);
    output.append(buffer, sizeof buffer - stream.avail_out);
  } while (stream.avail_out == 0);
}

// Zlib data of the rows, then of the zeros. The zeros' part is deflated once and repeated, which is quick and is
// still a valid stream, though its checksum is wrong: a decoder reads it only if it reads past the rows.
std::string ExplodingStream(int side, std::size_t extraZeros) {
  constexpr std::size_t kPiece = 1 << 20;
  z_stream stream{};
  deflateInit(&stream, Z_BEST_COMPRESSION);
  std::string rows;
  for (int y = 0; y < side; ++y) rows += '\0' + std::string(static_cast<std::size_t>(side) * 4, kGrey);
  std::string data, piece;
  Deflate(stream, rows, data, Z_FULL_FLUSH);
  if (extraZeros > 0) Deflate(stream, std::string(kPiece, '\0'), piece, Z_FULL_FLUSH);
  for (std::size_t made = 0; made < extraZeros; made += kPiece) data += piece;
  Deflate(stream, "", data, Z_FINISH);
  deflateEnd(&stream);
  return data;
}

// The seven passes of Adam7: where each starts and how far apart its pixels are.
struct Pass {
  int x, y, dx, dy;
};
constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

}  // namespace

std::string InterlacedPng(int width, int height) {
  std::string rows;
  for (const Pass& pass : kAdam7) {
    if (pass.x >= width || pass.y >= height) continue;
    for (int y = pass.y; y < height; y += pass.dy) {
      rows += '\0';
      for (int x = pass.x; x < width; x += pass.dx) {
        for (int channel = 0; channel < 4; ++channel) rows += static_cast<char>(x * 7 + y * 13 + channel * 50);
      }
    }
  }
  uLongf size = compressBound(static_cast<uLong>(rows.size()));
  std::string data(size, '\0');
  compress(reinterpret_cast<Bytef*>(data.data()), &size, reinterpret_cast<const Bytef*>(rows.data()), rows.size());
  data.resize(size);

  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  AppendBigEndian(header, width);
  AppendBigEndian(header, height);
  header += std::string{8, 6, 0, 0, 1};  // 8 bits, RGBA, deflated, filtered, Adam7.
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", data);
  AppendChunk(png, "IEND", "");
  return png;
}

std::string ExplodingPng(int side, std::size_t extraZeros) {
  constexpr std::size_t kChunkBytes = 1 << 16;
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  AppendBigEndian(header, side);
  AppendBigEndian(header, side);
  header += std::string{8, 6, 0, 0, 0};  // 8 bits, RGBA, deflated, filtered, not interlaced.
  AppendChunk(png, "IHDR", header);
  const std::string data = ExplodingStream(side, extraZeros);
  for (std::size_t at = 0; at < data.size(); at += kChunkBytes) AppendChunk(png, "IDAT", data.substr(at, kChunkBytes));
  AppendChunk(png, "IEND", "");
  return png;
}

std::string FlatJpeg(int side, bool progressive, bool grey) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &bytes, &size);
  info.image_width = info.image_height = side;
  info.input_components = grey ? 1 : 3;
  info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(side) * info.input_components, kGrey);
  for (JSAMPROW pointer = row.data(); info.next_scanline < info.image_height;) jpeg_write_scanlines(&info, &pointer, 1);
  jpeg_finish_compress(&info);
  std::string jpeg(reinterpret_cast<char*>(bytes), size);
  jpeg_destroy_compress(&info);
  free(bytes);
  return jpeg;
}

std::string JpegOfEndlessScans(int side, int repeats) {
  const std::string jpeg = FlatJpeg(side, true);
  // Entropy-coded data stuffs each 0xFF byte, so this is the last scan's marker.
  const std::size_t lastScan = jpeg.rfind("\xFF\xDA");
  const std::size_t end = jpeg.rfind("\xFF\xD9");
  if (lastScan == std::string::npos || end < lastScan) throw std::logic_error("no scan");
  std::string endless = jpeg.substr(0, end);
  endless.reserve(jpeg.size() + (end - lastScan) * repeats);
  for (int i = 0; i < repeats; ++i) endless.append(jpeg, lastScan, end - lastScan);
  return endless + "\xFF\xD9";
}

}  // namespace boats
