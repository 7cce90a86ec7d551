#pragma once

#include "common/prelude.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

namespace boats {

// Plays the playlist round and round, from a random song.
class MusicPlayer : public Component {
 public:
  static inline Handle<MusicPlayer> instance;

  Handle<AudioSource> musicPlayer;  // The object's own source when unset.
  std::vector<AudioClip> musicSongs;
  // When set, the song plays out and no other follows until SwitchSong.
  bool nextSong = false;

  void SwitchSong();
  void WaitForEndOfTrack();
  // For good: nothing brings the volume back.
  void MusicFadeOut();

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void PlaySong(int index);
  Routine WatchSong();
  void StopMusic();

  int _currentSongs = 0;
  RoutineId _currentIE;
};

// Turns the music down while the boat is at an island.
class IslandMusicPlayer : public Component {
 public:
  float transitionDuration = 1;
  float normalVolume = 1;
  float onBoatVolume = 0.5f;

  void BoatEnter() { GlideTo(onBoatVolume); }
  void BoatExit() { GlideTo(normalVolume); }

  // The music outlives the island, so an island that goes while the boat is there gives the volume back.
  void OnDisable() override;

 private:
  void GlideTo(float volume);

  Tween _tweener;
  bool _isTurnedDown = false;
};

}  // namespace boats
