// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include "support/hostile_pictures.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace boats {
namespace {

// In the PNG it fills the alpha too, so those pixels are half transparent.
constexpr int kGrey = 0x80;

// Highest byte first, as PNG stores its numbers: 1020 becomes 00 00 03 FC.
void AppendBigEndian(std::string& to, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) to += static_cast<char>((value >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers the type as well. An empty chunk
// thus has length 0 and the checksum of its four letters.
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
  // A buffer filled to the brim may mean that more output is waiting, so this goes on until some
  // room is left. It runs at least once, which lets empty input still flush or finish the stream.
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
  // Each row opens with a filter byte of 0, for no filter, then four bytes a pixel: a side of 2
  // gives 18 bytes in all.
  for (int y = 0; y < side; ++y) rows += '\0' + std::string(static_cast<std::size_t>(side) * 4, kGrey);
  std::string data, piece;
  // A full flush also ends on a whole byte, without which the piece could not be joined on by
  // plain appending.
  Deflate(stream, rows, data, Z_FULL_FLUSH);
  if (extraZeros > 0) Deflate(stream, std::string(kPiece, '\0'), piece, Z_FULL_FLUSH);
  // Rounds up to whole pieces: 1,500,000 zeros become two pieces, or 2,097,152 bytes.
  for (std::size_t made = 0; made < extraZeros; made += kPiece) data += piece;
  // Writes the closing block and the checksum, which must come after the last repeated piece.
  Deflate(stream, "", data, Z_FINISH);
  deflateEnd(&stream);
  return data;
}

// The seven passes of Adam7: where each starts and how far apart its pixels are.
struct Pass {
  int x, y, dx, dy;
};
// In a tile of 8 by 8 they hold 1, 1, 2, 4, 8, 16 and 32 pixels. That makes 64, so each pixel is
// stored exactly once.
constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

struct JpegLayout {
  int width, height, components;
  // The space of the samples handed in; `kept` is that of the file, and the library converts
  // between them.
  J_COLOR_SPACE given;
  // Unknown keeps the library's choice: grey as grey, colours as luma and chroma.
  J_COLOR_SPACE kept = JCS_UNKNOWN;
  bool adobeMarker = false;
};

JpegLayout LayoutOf(JpegColours colours, int width, int height) {
  switch (colours) {
    case JpegColours::kGrey: return {width, height, 1, JCS_GRAYSCALE};
    case JpegColours::kRgb: return {width, height, 3, JCS_RGB};
    case JpegColours::kPlainInks: return {width, height, 4, JCS_CMYK, JCS_CMYK, false};
    case JpegColours::kAdobeInks: return {width, height, 4, JCS_CMYK, JCS_CMYK, true};
    case JpegColours::kAdobeYcck: return {width, height, 4, JCS_CMYK, JCS_YCCK, true};
  }
  throw std::logic_error("no such colours");
}

// The inks that print the colour, the black taking what all three share.
std::array<int, 4> InksOf(const Rgb& colour) {
  // An example: {200, 100, 0} has 200 as its brightest, so black is 55 and the inks are {0, 128,
  // 255, 55}. Half the divisor is added to round to the nearest. Pure black skips the loop, which
  // would divide by zero, and gives {0, 0, 0, 255}.
  const int brightest = std::max({colour[0], colour[1], colour[2]});
  std::array<int, 4> inks{0, 0, 0, 255 - brightest};
  for (int channel = 0; channel < 3 && brightest > 0; ++channel) {
    inks[channel] = ((brightest - colour[channel]) * 255 + brightest / 2) / brightest;
  }
  return inks;
}

void AppendSamples(std::vector<JSAMPLE>& samples, const Rgb& colour, JpegColours colours) {
  if (colours == JpegColours::kGrey) {
    samples.push_back(colour[0]);
  } else if (colours == JpegColours::kRgb) {
    samples.insert(samples.end(), colour.begin(), colour.end());
  } else {
    // Both Adobe kinds are inverted before the library sees them, so an ink of 55 is handed over
    // as 200.
    const bool inverted = colours != JpegColours::kPlainInks;
    for (const int ink : InksOf(colour)) samples.push_back(static_cast<JSAMPLE>(inverted ? 255 - ink : ink));
  }
}

std::string CompressedJpeg(const std::vector<JSAMPLE>& samples, const JpegLayout& layout, bool progressive) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The standard handlers print a fatal error and exit the process, so the calls below return no
  // failures to check.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  // Given no buffer, the library allocates one and grows it; the pointer and the size are final
  // only after the compression is finished.
  jpeg_mem_dest(&info, &bytes, &size);
  info.image_width = layout.width;
  info.image_height = layout.height;
  info.input_components = layout.components;
  info.in_color_space = layout.given;
  // Reads the input's colour space, so that must be set before. It also chooses the file's colour
  // space, so another choice has to follow it.
  jpeg_set_defaults(&info);
  if (layout.kept != JCS_UNKNOWN) {
    jpeg_set_colorspace(&info, layout.kept);
    // Setting the colour space also sets this flag, so it is overruled afterwards.
    info.write_Adobe_marker = layout.adobeMarker;
  }
  // The script of scans depends on the components and the colour space, so it is made once those
  // are settled.
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  const std::size_t rowSamples = static_cast<std::size_t>(layout.width) * layout.components;
  // The library advances `next_scanline` with each row written.
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(&samples[info.next_scanline * rowSamples]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  std::string jpeg(reinterpret_cast<char*>(bytes), size);
  jpeg_destroy_compress(&info);
  // Destroying the compressor does not free the output buffer, which is the caller's; the string
  // holds a copy by now.
  free(bytes);
  return jpeg;
}

}  // namespace

std::string InterlacedPng(int width, int height) {
  std::string rows;
  for (const Pass& pass : kAdam7) {
    // A pass without pixels has no rows, not even their filter bytes: a picture 4 wide has no
    // second pass, as that starts at x = 4.
    if (pass.x >= width || pass.y >= height) continue;
    for (int y = pass.y; y < height; y += pass.dy) {
      rows += '\0';
      for (int x = pass.x; x < width; x += pass.dx) {
        // Kept to the low byte, so large sums wrap. Pixel (1, 0) holds 7, 57, 107 and 157.
        for (int channel = 0; channel < 4; ++channel) rows += static_cast<char>(x * 7 + y * 13 + channel * 50);
      }
    }
  }
  uLongf size = compressBound(static_cast<uLong>(rows.size()));
  std::string data(size, '\0');
  compress(reinterpret_cast<Bytef*>(data.data()), &size, reinterpret_cast<const Bytef*>(rows.data()), rows.size());
  // `size` went in as the room available and came back as the bytes written.
  data.resize(size);

  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  AppendBigEndian(header, width);
  AppendBigEndian(header, height);
  // A list of bytes keeps its zeros, where a string literal would end at the first.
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
  // Decoders join the chunks into one stream, so they may be cut anywhere: 150,000 bytes make
  // chunks of 65,536, 65,536 and 18,928.
  for (std::size_t at = 0; at < data.size(); at += kChunkBytes) AppendChunk(png, "IDAT", data.substr(at, kChunkBytes));
  AppendChunk(png, "IEND", "");
  return png;
}

std::string FlatJpeg(int side, bool progressive, bool grey) {
  const int components = grey ? 1 : 3;
  const std::vector<JSAMPLE> samples(static_cast<std::size_t>(side) * side * components, kGrey);
  return CompressedJpeg(samples, {side, side, components, grey ? JCS_GRAYSCALE : JCS_RGB}, progressive);
}

// Samples go row by row across all the squares: three squares of side 8 make a picture of 24 by 8.
// There must be at least one square, since the library refuses a width of zero.
std::string JpegOfSquares(std::span<const Rgb> squares, int side, JpegColours colours) {
  const int width = side * static_cast<int>(squares.size());
  const JpegLayout layout = LayoutOf(colours, width, side);
  std::vector<JSAMPLE> samples;
  for (int y = 0; y < side; ++y) {
    for (const Rgb& colour : squares) {
      for (int x = 0; x < side; ++x) AppendSamples(samples, colour, colours);
    }
  }
  return CompressedJpeg(samples, layout, false);
}

std::string JpegOfEndlessScans(int side, int repeats) {
  const std::string jpeg = FlatJpeg(side, true);
  // Entropy-coded data stuffs each 0xFF byte, so this is the last scan's marker.
  const std::size_t lastScan = jpeg.rfind("\xFF\xDA");
  const std::size_t end = jpeg.rfind("\xFF\xD9");
  if (lastScan == std::string::npos || end < lastScan) throw std::logic_error("no scan");
  // Leaves off the end marker, which must come after the copies.
  std::string endless = jpeg.substr(0, end);
  endless.reserve(jpeg.size() + (end - lastScan) * repeats);
  // The scan's tables stand before its marker and stay in force, so the copies need none. With 3
  // repeats the scan occurs four times.
  for (int i = 0; i < repeats; ++i) endless.append(jpeg, lastScan, end - lastScan);
  return endless + "\xFF\xD9";
}

}  // namespace boats
