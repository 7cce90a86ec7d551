#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct stb_vorbis;

namespace engine {

// In seconds, or 0 when the file is missing or broken. Much quicker than setting up a reader.
float OggLength(const std::filesystem::path& path);

// Decodes an Ogg Vorbis file into interleaved stereo. A file that cannot be read is one of no length.
class OggReader {
 public:
  static constexpr int kChannels = 2;

  explicit OggReader(const std::filesystem::path& path);
  OggReader(const OggReader&) = delete;
  OggReader& operator=(const OggReader&) = delete;
  ~OggReader();

  int SampleRate() const { return _sampleRate; }

  void Seek(float seconds);
  // The next `frames` pairs of samples, or fewer at the end.
  std::vector<std::int16_t> Read(int frames);
  std::vector<std::int16_t> ReadAll() { return Read(_frames); }

 private:
  stb_vorbis* _decoder = nullptr;
  int _sampleRate = 44100;
  int _frames = 0;
};

}  // namespace engine
