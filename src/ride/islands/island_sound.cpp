#include "ride/islands/island_sound.h"

#include "shell/sound/sounds_player.h"

namespace boats {

void IslandSound::PlaySound() { SoundsPlayer::Play(clip, _volume); }

void IslandSound::PlaySoundClip(int i) {
  if (i >= 0 && i < std::ssize(clips)) SoundsPlayer::Play(clips[i], _volume);
}

void IslandSound::PlayRandomSound() { SoundsPlayer::Play(clips.empty() ? clip : GetRandomElement(clips), _volume); }

}  // namespace boats
