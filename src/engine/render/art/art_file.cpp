/*
 * Stores a baked picture in one file, with its pixels run-length coded ahead of its description.
 * AppendPixels codes each bitmap's mip chain onto a shared word list, which Write then saves. Read
 * skips those words and loads the description alone, so that ReadPixels can later fetch the pixels
 * of a single cutout by its place in the list. Writing and reading go through the same Transfer,
 * which keeps the order of fields alike in both.
 */
#include "engine/render/art/art_file.h"

#include <algorithm>
#include <fstream>
#include <type_traits>

namespace engine::art {
namespace {

// A file is: the number of pixel words, those words, the description. It never leaves the machine that baked it,
// so values are stored as they lie in memory.
constexpr uint32_t kRunFlag = 0x80000000;
// A run takes two words and may force a new count for the literals after it, so a shorter one
// could make the list longer.
constexpr std::ptrdiff_t kShortestRun = 3;
// Keeps a damaged count from asking for a huge allocation; a longer list fails the stream in
// writing too.
constexpr uint32_t kLongestList = 4096;
constexpr std::streamoff kWordSize = sizeof(uint32_t);

void TransferBytes(std::ostream& out, void* data, size_t size) {
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void TransferBytes(std::istream& in, void* data, size_t size) {
  in.read(static_cast<char*>(data), static_cast<std::streamsize>(size));
}

// Writes or reads a value, according to the stream.
template <typename Stream, typename T>
void Transfer(Stream& stream, T& value) {
  auto fields = [&](auto&... field) { (Transfer(stream, field), ...); };
  if constexpr (std::is_trivially_copyable_v<T>) {
    TransferBytes(stream, &value, sizeof value);
  } else if constexpr (std::is_same_v<T, Picture>) {
    fields(value.width, value.height, value.pixelsPerUnit, value.border, value.layers);
  } else if constexpr (std::is_same_v<T, Layer>) {
    fields(value.id, value.parent, value.hidden, value.travel, value.pivot, value.points, value.cutout, value.half,
           value.silhouette, value.solid);
  } else if constexpr (std::is_same_v<T, NamedPoint>) {
    fields(value.name, value.position);
  } else {
    // In writing, this size goes out and the resize changes nothing; in reading, the stored size
    // replaces it.
    auto size = static_cast<uint32_t>(value.size());
    fields(size);
    if (size > kLongestList) stream.setstate(std::ios::failbit);
    if (!stream) return;
    value.resize(size);
    for (auto& element : value) fields(element);
  }
}

// Repeats become a flagged count and one pixel, the rest a plain count and its pixels: A A A A B C
// gives flag|4, A, 2, B, C.
void Encode(const std::vector<uint32_t>& pixels, std::vector<uint32_t>& words) {
  auto literalsStart = pixels.begin();
  auto appendLiterals = [&](auto end) {
    if (end == literalsStart) return;
    words.push_back(static_cast<uint32_t>(end - literalsStart));
    words.insert(words.end(), literalsStart, end);
  };
  for (auto run = pixels.begin(); run != pixels.end();) {
    const auto runEnd = std::find_if(run, pixels.end(), [&](uint32_t pixel) { return pixel != *run; });
    if (runEnd - run >= kShortestRun) {
      // The literals still waiting come before this run, so they must go out first.
      appendLiterals(run);
      words.insert(words.end(), {kRunFlag | static_cast<uint32_t>(runEnd - run), *run});
      literalsStart = runEnd;
    }
    run = runEnd;
  }
  appendLiterals(pixels.end());
}

bool Decode(std::span<const uint32_t> words, std::span<uint32_t> pixels) {
  while (!words.empty()) {
    const bool isRun = words[0] & kRunFlag;
    const size_t count = words[0] & ~kRunFlag;
    const size_t used = 1 + (isRun ? 1 : count);
    // Checked before any copy, so a damaged count cannot reach past either span.
    if (count > pixels.size() || used > words.size()) return false;
    if (isRun) {
      std::fill_n(pixels.begin(), count, words[1]);
    } else {
      std::copy_n(words.begin() + 1, count, pixels.begin());
    }
    words = words.subspan(used);
    pixels = pixels.subspan(count);
  }
  // Words that end too early for the expected pixels are a failure too.
  return pixels.empty();
}

}  // namespace

std::vector<uint32_t> MipChain(const Bitmap& pixels) {
  Bitmap level = Crop(pixels, -kPadding, -kPadding, Cutout::Padded(pixels.width), Cutout::Padded(pixels.height));
  std::vector<uint32_t> chain;
  chain.reserve(level.pixels.size() * 4 / 3);
  for (int i = 0; i < kMipLevels; ++i) {
    if (i > 0) level = Halve(level);
    chain.insert(chain.end(), level.pixels.begin(), level.pixels.end());
  }
  return chain;
}

void AppendPixels(const Bitmap& pixels, std::vector<uint32_t>& words) { Encode(MipChain(pixels), words); }

// The picture is a copy because Transfer, which also reads, needs values it can change.
bool Write(const std::filesystem::path& file, Picture picture, const std::vector<uint32_t>& words) {
  std::ofstream out(file, std::ios::binary);
  auto wordCount = static_cast<uint32_t>(words.size());
  Transfer(out, wordCount);
  out.write(reinterpret_cast<const char*>(words.data()), wordCount * kWordSize);
  Transfer(out, picture);
  // Flushing first brings errors of buffered writes into the result.
  return out.flush().good();
}

std::optional<Picture> Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  uint32_t wordCount = 0;
  Transfer(in, wordCount);
  in.seekg(wordCount * kWordSize, std::ios::cur);
  Picture picture;
  Transfer(in, picture);
  if (!in || picture.layers.empty()) return std::nullopt;
  return picture;
}

bool ReadPixels(const std::filesystem::path& file, const Cutout& cutout, std::vector<uint32_t>& pixels) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint32_t> words(cutout.wordCount);
  // The 1 steps over the leading word count: firstWord 10 starts at byte 44.
  in.seekg((1 + cutout.firstWord) * kWordSize);
  TransferBytes(in, words.data(), words.size() * sizeof(uint32_t));

  // This must match the length of MipChain's result, as Decode accepts only an exact fill. A
  // padded 20 by 12 gives 240, 60 and 15 pixels for its first three levels.
  size_t count = 0;
  for (int level = 0; level < kMipLevels; ++level) {
    count += static_cast<size_t>(cutout.PaddedWidth() >> level) * (cutout.PaddedHeight() >> level);
  }
  pixels.resize(count);
  return in && Decode(words, pixels);
}

}  // namespace engine::art
