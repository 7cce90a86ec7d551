#include "engine/audio/audio.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/speakers.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kHighestPitch = 3;

struct Output {
  // A sound server can take longer to answer than the window takes to open, so the speakers open beside the start.
  std::unique_ptr<SpeakersOpening> opening;
  std::unique_ptr<Mixer> mixer;
  bool loopback = false;
  bool paused = false;
  double framesOwed = 0;  // A game frame rarely holds a whole number of samples.
  std::vector<float> mix;
};
Output output;

void RenderLoopback(float seconds) {
  output.framesOwed += double{seconds} * Audio::kLoopbackRate;
  const auto frames = static_cast<std::size_t>(output.framesOwed);
  output.framesOwed -= static_cast<double>(frames);
  const std::size_t start = output.mix.size();
  output.mix.resize(start + frames * OggReader::kChannels);
  output.mixer->Render(std::span(output.mix).subspan(start));
}

// Once the speakers are open, they follow the sources from where these are.
void TakeOpenedSpeakers() {
  if (!output.opening) return;
  std::optional<std::unique_ptr<Mixer>> opened = output.opening->Take();
  if (!opened) return;
  output.opening.reset();
  output.mixer = std::move(*opened);
  if (!output.mixer) return Log::Warning("No sound device: the game runs silent");
  if (output.paused) output.mixer->SetPaused(true);
}

}  // namespace

void Audio::OpenSpeakers() {
  Close();
  output.opening = std::make_unique<SpeakersOpening>();
}

void Audio::OpenLoopback() {
  Close();
  output.mixer = Mixer::OpenLoopback(kLoopbackRate);
  output.loopback = true;
  if (!output.mixer) Log::Error("Cannot open the sound loopback");
}

void Audio::Close() {
  if (output.mixer && !output.loopback) CloseSpeakersAside(std::move(output.mixer));
  output = {};
}

bool Audio::IsSettled() { return SpeakersAreSettled(); }

std::vector<float> Audio::TakeMix() { return std::exchange(output.mix, {}); }

void Audio::Update(float seconds) {
  TakeOpenedSpeakers();
  if (output.paused) return;
  std::vector<Playback> playbacks;
  AudioSource::_enabledSources.ForEach([&](AudioSource& source) {
    if (!source.IsPlaying()) return;
    const float cutoff = LowPassFilter::CutoffFor(source.object);
    for (Playback& playback : source._playbacks) {
      playback.loop = source.loop && !playback.oneShot;
      playback.gain = std::clamp(source.volume * playback.volumeScale, 0.0f, 1.0f);
      playback.pitch = std::clamp(source.pitch, 0.0f, kHighestPitch);
      playback.cutoff = cutoff;
      playbacks.push_back(playback);
    }
    source.Advance(seconds);
  });
  if (!output.mixer) return;
  output.mixer->Update(std::move(playbacks), seconds);
  if (output.loopback) RenderLoopback(seconds);
}

void Audio::SetPaused(bool paused) {
  output.paused = paused;
  if (output.mixer && !output.loopback) output.mixer->SetPaused(paused);
}

}  // namespace engine
