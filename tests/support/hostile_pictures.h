#pragma once

#include <cstddef>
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

}  // namespace boats
