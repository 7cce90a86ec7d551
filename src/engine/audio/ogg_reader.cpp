/*
 * Finds a file's length from a few bytes near its start and its end, and decodes samples through
 * stb_vorbis. The length is the sample count in the last page divided by the rate in the first, so
 * nothing is decoded for it. The reader opens the file on its own; when that fails, it has no
 * frames and its reads come back empty.
 */
#include "engine/audio/ogg_reader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cstring>
#include <fstream>
#include <string>

namespace engine {
namespace {

// Places in an Ogg page, whose numbers are little-endian. The first page holds only the Vorbis identification.
constexpr std::string_view kPageStart("OggS\0", 5);
constexpr size_t kFramesSoFarOffset = 6;
constexpr size_t kSampleRateOffset = 40;
// A header of 27 bytes, 255 segment sizes and 255 segments of 255 bytes: a tail this long has room
// for the whole last page.
constexpr std::streamoff kLongestPage = 65307;

template <class Number>
Number NumberAt(const std::string& bytes, size_t offset) {
  // Stays 0 when the bytes end too soon, and a 0 for the rate or the count makes the length 0.
  Number number = 0;
  if (offset + sizeof number <= bytes.size()) std::memcpy(&number, bytes.data() + offset, sizeof number);
  return number;
}

std::string BytesBetween(std::ifstream& file, std::streamoff from, std::streamoff to) {
  std::string bytes(to - from, '\0');
  file.seekg(from).read(bytes.data(), to - from);
  return bytes;
}

}  // namespace

float OggLength(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = file.tellg();
  if (size <= 0) return 0;
  const std::string head = BytesBetween(file, 0, kSampleRateOffset + sizeof(uint32_t));
  const std::string tail = BytesBetween(file, std::max<std::streamoff>(size - kLongestPage, 0), size);
  const auto sampleRate = NumberAt<uint32_t>(head, kSampleRateOffset);
  const size_t lastPage = tail.rfind(kPageStart);
  if (sampleRate == 0 || lastPage == tail.npos) return 0;
  return static_cast<float>(NumberAt<int64_t>(tail, lastPage + kFramesSoFarOffset)) / static_cast<float>(sampleRate);
}

OggReader::OggReader(const std::filesystem::path& path)
    : _decoder(stb_vorbis_open_filename(path.c_str(), nullptr, nullptr)) {
  if (!_decoder) return;
  _sampleRate = static_cast<int>(stb_vorbis_get_info(_decoder).sample_rate);
  _frames = static_cast<int>(stb_vorbis_stream_length_in_samples(_decoder));
}

OggReader::~OggReader() { stb_vorbis_close(_decoder); }

void OggReader::Seek(float seconds) {
  if (_decoder) stb_vorbis_seek(_decoder, static_cast<unsigned>(seconds * static_cast<float>(_sampleRate)));
}

std::vector<std::int16_t> OggReader::Read(int frames) {
  if (!_decoder) return {};
  std::vector<std::int16_t> samples(frames * kChannels);
  // The decoder returns a count of pairs, not of single values: with 100 pairs left, a call for
  // 8192 gives 200 samples.
  samples.resize(kChannels *
                 stb_vorbis_get_samples_short_interleaved(_decoder, kChannels, samples.data(), frames * kChannels));
  return samples;
}

}  // namespace engine
