#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace boats {

// Pictures of one grey, as files would hold them, each `side` pixels square.

// Its compressed data goes on, after its rows, with `extraZeros` more bytes than the rows need.
std::string ExplodingPng(int side, std::size_t extraZeros);
// A JPEG, progressive or baseline, in colour or in grey.
std::string FlatJpeg(int side, bool progressive, bool grey = false);
// A progressive JPEG whose last scan is repeated `repeats` more times.
std::string JpegOfEndlessScans(int side, int repeats);

// Not of one grey: an interlaced RGBA PNG whose every pixel differs from its neighbours, so that a pixel put in the
// wrong place shows.
std::string InterlacedPng(int width, int height);

// How a JPEG keeps its colours. Print's inks are cyan, magenta, yellow and black; Adobe's programs store them inverted,
// beside a marker of their own, as they are or turned to luma and chroma.
enum class JpegColours { kGrey, kRgb, kPlainInks, kAdobeInks, kAdobeYcck };
using Rgb = std::array<uint8_t, 3>;

// Squares of `side` pixels side by side, one of each colour, kept as `colours` says. Grey keeps the red.
std::string JpegOfSquares(std::span<const Rgb> squares, int side, JpegColours colours);

}  // namespace boats
