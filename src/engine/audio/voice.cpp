#include "engine/audio/voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kLongestBufferedClip = 6;  // Seconds; decoding more at once would hold up a frame.
constexpr int kStreamBuffers = 8;
constexpr int kStreamBufferFrames = 8192;  // With the above, 1.5 s ahead: enough to play through a scene load.
constexpr float kFadeSeconds = 0.03f;
constexpr float kReleaseSeconds = 0.1f;   // The fade, and time for the device to have played it.
constexpr float kRingOutSeconds = 0.1f;   // The device may be this far behind the game clock.
constexpr float kFilterReference = 5000;  // Hertz; where the library's filter has the gain that it is given.

void Upload(ALuint buffer, const std::vector<std::int16_t>& samples, int sampleRate) {
  alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
               sampleRate);
}

ALuint LoadBuffer(const std::filesystem::path& path) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  OggReader reader(path);
  Upload(buffer, reader.ReadAll(), reader.SampleRate());
  return buffer;
}

ALint SourceValue(ALuint source, ALenum name) {
  ALint value = 0;
  alGetSourcei(source, name, &value);
  return value;
}

}  // namespace

// A clip that is joined midway fades in.
Voice::Voice(const Playback& playback, ClipBuffers& buffers) : _fade(playback.position > 0 ? 0 : 1) {
  alGenSources(1, &_source);
  alGenFilters(1, &_filter);
  alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  const AudioClip& clip = playback.clip;
  if (clip.Length() > kLongestBufferedClip) {
    _stream = std::make_unique<OggReader>(clip.Path());
    _stream->Seek(playback.position);
    _streamBuffers.resize(kStreamBuffers);
    alGenBuffers(kStreamBuffers, _streamBuffers.data());
    _idleBuffers = _streamBuffers;
  } else {
    ALuint& buffer = buffers[clip.Name()];
    if (!buffer) buffer = LoadBuffer(clip.Path());
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(_source, AL_SEC_OFFSET, playback.position);
  }
}

Voice::~Voice() {
  alDeleteSources(1, &_source);
  alDeleteFilters(1, &_filter);
  alDeleteBuffers(static_cast<ALsizei>(_streamBuffers.size()), _streamBuffers.data());
}

void Voice::Follow(const Playback& playback) {
  _playback = playback;
  alSourcef(_source, AL_GAIN, playback.gain * _fade);
  alSourcef(_source, AL_PITCH, playback.pitch);
  SetCutoff(playback.cutoff);
  if (_stream) {
    FeedStream();
  } else {
    alSourcei(_source, AL_LOOPING, playback.loop);
    if (!_started) alSourcePlay(_source);
  }
  _started = true;
  _fade = std::min(1.0f, _fade + 0.5f);
}

bool Voice::Release(float seconds) {
  _releasedFor += seconds;
  const bool nearItsEnd = !_playback.loop && _playback.clip.Length() - _playback.position < kRingOutSeconds;
  const float fadingFor = nearItsEnd ? _releasedFor - kRingOutSeconds : _releasedFor;
  alSourcef(_source, AL_GAIN, _playback.gain * std::clamp(1 - fadingFor / kFadeSeconds, 0.0f, 1.0f));
  return !IsSounding() || fadingFor > kReleaseSeconds;
}

void Voice::SetCutoff(float cutoff) {
  if (cutoff == _cutoff) return;
  _cutoff = cutoff;
  // What a second-order filter with that cutoff leaves at the reference frequency.
  alFilterf(_filter, AL_LOWPASS_GAINHF, 1 / std::sqrt(1 + std::pow(kFilterReference / std::max(cutoff, 1.0f), 4.0f)));
  // The source copies the filter's values, so it needs it anew after every change.
  alSourcei(_source, AL_DIRECT_FILTER, static_cast<ALint>(_filter));
}

void Voice::FeedStream() {
  // Asked first: should the source run dry after this, the next frame finds all its buffers played.
  const bool wasSounding = IsSounding();
  for (ALint played = SourceValue(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
    alSourceUnqueueBuffers(_source, 1, &_idleBuffers.emplace_back());
  }
  bool queued = false;
  while (!_idleBuffers.empty()) {
    std::vector<std::int16_t> samples = _stream->Read(kStreamBufferFrames);
    if (samples.empty() && _playback.loop) {
      _stream->Seek(0);
      samples = _stream->Read(kStreamBufferFrames);
    }
    if (samples.empty()) break;
    Upload(_idleBuffers.back(), samples, _stream->SampleRate());
    alSourceQueueBuffers(_source, 1, &_idleBuffers.back());
    _idleBuffers.pop_back();
    queued = true;
  }
  if (queued && !wasSounding) alSourcePlay(_source);
}

bool Voice::IsSounding() const { return SourceValue(_source, AL_SOURCE_STATE) == AL_PLAYING; }

}  // namespace engine
