#pragma once

#include "engine/audio/audio_source.h"
#include "shell/sound/sound.h"

namespace engine {
class Animator;
}

namespace boats {

// A Sound with that one `clip`, or with those `clips`.
Handle<Sound> AddSound(Object object, std::string_view clip);
Handle<Sound> AddSounds(Object object, std::initializer_list<std::string_view> clips);
// Gives the object a Sound that plays each time the event is raised.
template <class... Args>
void SoundOn(Event<Args...>& event, Object object, std::string_view clip) {
  event.Add(AddSound(object, clip), &Sound::PlaySound);
}
// The same for an event of the animator's clips.
void SoundOn(Handle<Animator> animator, std::string event, std::string_view sound);

// A source that loops the clip for as long as it is enabled.
Handle<AudioSource> AddLoop(Object object, std::string_view clip, float volume = 1);

// The global managers' share: the effects player, the playlist and the underwater muffle.
void AddSoundManagers(Object managers);

}  // namespace boats
