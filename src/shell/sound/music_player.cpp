/*
 * Plays one song at a time and watches it with a routine that starts the next when the source
 * falls silent; PlaySong replaces both the song and the watch. The island part only glides the
 * volume of that same source.
 */
#include "shell/sound/music_player.h"

#include "engine/tween/tweens.h"

namespace boats {
namespace {

constexpr float kWatchInterval = 0.01f;
constexpr float kFadeOutSeconds = 1.5f;

}  // namespace

void MusicPlayer::OnCreate() {
  instance = this;
  if (!musicPlayer) musicPlayer = object.Get<AudioSource>();
}

void MusicPlayer::OnFirstFrame() {
  if (!musicSongs.empty()) PlaySong(Random::Range(0, static_cast<int>(musicSongs.size())));
}

void MusicPlayer::SwitchSong() {
  nextSong = false;
  // After the last of three songs, (2 + 1) % 3 starts again at 0.
  if (!musicSongs.empty()) PlaySong((_currentSongs + 1) % static_cast<int>(musicSongs.size()));
}

void MusicPlayer::PlaySong(int index) {
  _currentSongs = index;
  musicPlayer->Stop();
  musicPlayer->clip = musicSongs[index];
  // A looping source would not fall silent, and the watch would not move on.
  musicPlayer->loop = false;
  musicPlayer->Play();
  WaitForEndOfTrack();
}

void MusicPlayer::WaitForEndOfTrack() {
  // Two watches on one source would each switch the song.
  StopRoutine(_currentIE);
  _currentIE = StartRoutine(WatchSong());
}

// It waits before its first look: songs that cannot play would otherwise be switched without end in one frame.
Routine MusicPlayer::WatchSong() {
  do {
    // The watch ends here but the song plays on; SwitchSong clears the flag and starts a new
    // watch.
    if (nextSong && musicPlayer->IsPlaying()) co_return;
    co_await Seconds(kWatchInterval);
  } while (musicPlayer->IsPlaying());
  SwitchSong();
}

void MusicPlayer::MusicFadeOut() {
  Tweens::Field(musicPlayer, &AudioSource::volume, 0, kFadeOutSeconds).OnComplete(this, &MusicPlayer::StopMusic);
}

void MusicPlayer::StopMusic() {
  // A watch left running would take the silence for the song's end and start the next.
  StopRoutine(_currentIE);
  musicPlayer->Stop();
}

void IslandMusicPlayer::OnDisable() {
  if (_isTurnedDown) BoatExit();
}

void IslandMusicPlayer::GlideTo(float volume) {
  _isTurnedDown = volume != normalVolume;
  if (!MusicPlayer::instance) return;
  _tweener.Kill();
  _tweener = Tweens::Field(MusicPlayer::instance->musicPlayer, &AudioSource::volume, volume, transitionDuration)
                 .SetEase(Ease::InOutSine);
}

}  // namespace boats
