/*
 * Picks a clip and hands it to SoundsPlayer; the delay flag holds back PlaySoundWDelay alone.
 */
#include "shell/sound/sound.h"

#include "shell/sound/clip_choice.h"
#include "shell/sound/sounds_player.h"

namespace boats {

void Sound::PlaySound() { SoundsPlayer::Play(clip); }

void Sound::PlaySoundWDelay() {
  // Without a clip the delay does not start.
  if (!_isPlaybackAllowed || !clip) return;
  PlaySound();
  _isPlaybackAllowed = false;
  CallLater("AllowPlayback", delay, [this] { AllowPlayback(); });
}

void Sound::PlaySoundClip2(int id, float volume) { SoundsPlayer::Play(ClipAt(clips, id), volume); }

void Sound::PlayRandomSoundIn(int startIndex, int endIndex) {
  // An index outside the list, as from too wide a range, plays nothing.
  SoundsPlayer::Play(clips.empty() ? clip : ClipAt(clips, Random::Range(startIndex, endIndex)));
}

void Sound::StopSoundClip() {
  if (SoundsPlayer::instance) SoundsPlayer::instance->StopPlaying();
}

}  // namespace boats
