/*
 * Once a frame, collects what the enabled sources are playing, with gain, pitch and cutoff
 * settled, and hands the list to a mixer. The mixer belongs either to the speakers, which may not
 * be ready, or to the loopback, whose samples pile up until they are taken. Both openings close
 * first, so one output at most is held. Sources advance even when no mixer is free, but not while
 * paused.
 */
#include "engine/audio/audio.h"

#include <algorithm>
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
  std::unique_ptr<Speakers> speakers;
  std::unique_ptr<Mixer> loopback;
  bool paused = false;
  double framesOwed = 0;  // A game frame rarely holds a whole number of samples.
  std::vector<float> mix;
};
Output output;

// Keeps the fraction of a sample for the next frame: 1/64 s at 44100 Hz is 689.0625, so 689 are
// rendered, and every sixteenth such frame gives 690.
void RenderLoopback(float seconds) {
  output.framesOwed += double{seconds} * Audio::kLoopbackRate;
  const auto frames = static_cast<std::size_t>(output.framesOwed);
  output.framesOwed -= static_cast<double>(frames);
  const std::size_t start = output.mix.size();
  output.mix.resize(start + frames * OggReader::kChannels);
  output.loopback->Render(std::span(output.mix).subspan(start));
}

// The speakers follow the sources from where these are, in each frame that finds them free.
Mixer* FreeMixer() {
  if (output.loopback) return output.loopback.get();
  if (!output.speakers) return nullptr;
  if (output.speakers->FoundNone()) {
    // Without speakers, later calls return above, so the warning is logged once per opening.
    output.speakers.reset();
    Log::Warning("No sound device: the game runs silent");
    return nullptr;
  }
  return output.speakers->Settled();
}

}  // namespace

void Audio::OpenSpeakers() {
  Close();
  output.speakers = std::make_unique<Speakers>();
}

void Audio::OpenLoopback() {
  Close();
  output.loopback = Mixer::OpenLoopback(kLoopbackRate);
  if (!output.loopback) Log::Error("Cannot open the sound loopback");
}

// Also drops the pause, the owed fraction and the samples not yet taken.
void Audio::Close() { output = {}; }

bool Audio::SettlesWithin(std::chrono::milliseconds bound) { return SpeakersSettleWithin(bound); }

bool Audio::LeavesTheLibraryWithin(std::chrono::milliseconds bound) { return SpeakersLeaveTheLibraryWithin(bound); }

std::vector<float> Audio::TakeMix() { return std::exchange(output.mix, {}); }

void Audio::Update(float seconds) {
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
      // Copied before Advance, so a new playback can reach the mixer at position 0, where its
      // voice starts without a fade-in.
      playbacks.push_back(playback);
    }
    source.Advance(seconds);
  });
  Mixer* mixer = FreeMixer();
  if (!mixer) return;
  mixer->Update(std::move(playbacks), seconds);
  if (output.loopback) RenderLoopback(seconds);
}

void Audio::SetPaused(bool paused) {
  output.paused = paused;
  if (output.speakers) output.speakers->SetPaused(paused);
}

}  // namespace engine
