#include "engine/audio/ogg_reader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {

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
  samples.resize(kChannels *
                 stb_vorbis_get_samples_short_interleaved(_decoder, kChannels, samples.data(), frames * kChannels));
  return samples;
}

}  // namespace engine
