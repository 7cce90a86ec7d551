/*
 * Makes the sound components that other content hangs on its objects, finding clips by name, and
 * the three child objects that carry the global sound managers.
 */
#include "content/sound/sounds.h"

#include "engine/animation/animator.h"
#include "shell/sound/low_pass_filter_controller.h"
#include "shell/sound/music_player.h"
#include "shell/sound/sounds_player.h"

namespace boats {

Handle<Sound> AddSound(Object object, std::string_view clip) {
  const auto sound = object.Add<Sound>();
  sound->clip = AudioClip::Find(clip);
  return sound;
}

Handle<Sound> AddSounds(Object object, std::initializer_list<std::string_view> clips) {
  const auto sound = object.Add<Sound>();
  sound->clips = AudioClip::FindAll(clips);
  return sound;
}

// Each call adds another Sound to the animator's own object, so several events can each have their
// clip.
void SoundOn(Handle<Animator> animator, std::string event, std::string_view sound) {
  animator->On(std::move(event), AddSound(animator->object, sound), &Sound::PlaySound);
}

Handle<AudioSource> AddLoop(Object object, std::string_view clip, float volume) {
  const auto source = object.Add<AudioSource>();
  source->clip = AudioClip::Find(clip);
  source->volume = volume;
  source->loop = true;
  source->playOnEnable = true;
  // On an active object the flag above is set only after the source was added, so the loop is
  // started by hand; on an inactive one playOnEnable is left to do it.
  if (source->ActiveAndEnabled()) source->Play();
  return source;
}

void AddSoundManagers(Object managers) {
  const Object effects = managers.AddChild("SoundsPlayer");
  effects.Add<AudioSource>();
  effects.Add<SoundsPlayer>();

  const Object music = managers.AddChild("MusicPlayer");
  music.Add<AudioSource>();
  music.Add<MusicPlayer>()->musicSongs =
      AudioClip::FindAll({"music/sea", "music/breeze", "music/parade", "music/lagoon"});

  const Object muffle = managers.AddChild("UnderwaterMuffle");
  // This object has no source of its own to filter, hence the whole mix.
  muffle.Add<LowPassFilter>()->wholeMix = true;
  muffle.Add<LowPassFilterController>();
}

}  // namespace boats
