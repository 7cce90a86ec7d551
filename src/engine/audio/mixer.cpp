#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kMaxVoices = 32;
constexpr int kMaxVoicesPerClip = 4;
constexpr float kMasterGain = 0.6f;  // Room for a horn, a splash and a cheer at once, without the limiter pumping.
constexpr float kQuietestGain = 0.001f;
constexpr float kLowestPitch = 0.01f;

// Copies of a clip that start in the same frame would only add up to one loud one.
bool AreTwins(const Playback& a, const Playback& b) {
  return a.clip == b.clip && a.position == b.position && a.pitch == b.pitch;
}

// Sources' own clips (music, loops) come first, then the newest one-shots, so that a touch is always answered.
std::vector<Playback> ChooseAudible(std::vector<Playback> playbacks) {
  std::ranges::sort(
      playbacks, [](const Playback& a, const Playback& b) { return a.oneShot != b.oneShot ? b.oneShot : a.id > b.id; });
  std::vector<Playback> chosen;
  for (const Playback& playback : playbacks) {
    if (chosen.size() == kMaxVoices) break;
    if (!(playback.gain >= kQuietestGain && playback.pitch >= kLowestPitch)) continue;
    const auto twin = std::ranges::find_if(chosen, [&](const Playback& other) { return AreTwins(playback, other); });
    if (twin != chosen.end()) {
      twin->gain = std::max(twin->gain, playback.gain);
    } else if (std::ranges::count(chosen, playback.clip, &Playback::clip) < kMaxVoicesPerClip) {
      chosen.push_back(playback);
    }
  }
  return chosen;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::OpenSpeakers() { return Open(alcOpenDevice(nullptr), {}); }

std::unique_ptr<Mixer> Mixer::OpenLoopback(int sampleRate) {
  return Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                                   ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

std::unique_ptr<Mixer> Mixer::Open(ALCdevice* device, std::vector<ALCint> attributes) {
  if (!device) return nullptr;
  attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcSetThreadContext(context);
  alListenerf(AL_GAIN, kMasterGain);
  alcSetThreadContext(nullptr);
  return std::make_unique<Mixer>(device, context);
}

// The thread that closes a mixer may not be the one that played it, and another mixer may play meanwhile: the calls
// here go to this mixer's own context, and the one that is current for all threads stays as it is, unless it is this
// one, which its destruction makes current no more.
Mixer::~Mixer() {
  alcSetThreadContext(_context);
  _voices.clear();
  _released.clear();
  for (const auto& [name, buffer] : _buffers) alDeleteBuffers(1, &buffer);
  alcSetThreadContext(nullptr);
  alcDestroyContext(_context);
  alcCloseDevice(_device);
}

void Mixer::Update(std::vector<Playback> playbacks, float seconds) {
  // Made current here, by the thread that plays it, since it may have been opened on another.
  if (alcGetCurrentContext() != _context) alcMakeContextCurrent(_context);
  auto unclaimed = std::exchange(_voices, {});
  for (const Playback& playback : ChooseAudible(std::move(playbacks))) {
    std::unique_ptr<Voice> voice = std::move(unclaimed[playback.id]);
    if (!voice) voice = std::make_unique<Voice>(playback, _buffers);
    voice->Follow(playback);
    _voices[playback.id] = std::move(voice);
  }
  for (auto& [id, voice] : unclaimed) {
    if (voice) _released.push_back(std::move(voice));
  }
  _released.remove_if([seconds](const std::unique_ptr<Voice>& voice) { return voice->Release(seconds); });
}

void Mixer::SetPaused(bool paused) {
  if (paused) {
    alcDevicePauseSOFT(_device);
  } else {
    alcDeviceResumeSOFT(_device);
  }
}

void Mixer::Render(std::span<float> samples) {
  alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size() / OggReader::kChannels));
}

}  // namespace engine
