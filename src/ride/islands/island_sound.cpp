/*
 * Plays the single clip, one picked by index or a random one through SoundsPlayer, at the volume
 * last set.
 */
#include "ride/islands/island_sound.h"

#include "shell/sound/clip_choice.h"
#include "shell/sound/sounds_player.h"

namespace boats {

void IslandSound::PlaySound() { SoundsPlayer::Play(clip, _volume); }

void IslandSound::PlaySoundClip(int i) { SoundsPlayer::Play(ClipAt(clips, i), _volume); }

void IslandSound::PlayRandomSound() { SoundsPlayer::Play(clips.empty() ? clip : GetRandomElement(clips), _volume); }

}  // namespace boats
