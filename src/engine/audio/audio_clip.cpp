/*
 * Looks clips up by name and keeps what it learns of each in a map that lasts for the run. A clip
 * is a pointer to its map entry, which stays in place as others are added. So copies share one
 * play count, and clips found by the same name are equal.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/audio/ogg_reader.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::filesystem::path FileOf(std::string_view name) { return AssetsFolder() / "sound" / (std::string(name) + ".ogg"); }

}  // namespace

struct AudioClip::Data {
  std::string name;
  std::filesystem::path path;
  float length = 0;
  int timesPlayed = 0;
};

AudioClip AudioClip::Find(std::string_view name) {
  static std::map<std::string, Data, std::less<>> known;
  auto entry = known.find(name);
  if (entry == known.end()) {
    Data data{std::string(name), FileOf(name)};
    data.length = OggLength(data.path);
    // Nothing is stored for a missing file, so each further call reads the disk and logs again.
    if (data.length <= 0) {
      Log::Error("No such sound: {}", name);
      return {};
    }
    entry = known.emplace(name, std::move(data)).first;
  }
  AudioClip clip;
  clip._data = &entry->second;
  return clip;
}

bool AudioClip::Exists(std::string_view name) { return std::filesystem::exists(FileOf(name)); }

std::vector<AudioClip> AudioClip::FindAll(std::initializer_list<std::string_view> names) {
  std::vector<AudioClip> clips;
  for (const std::string_view name : names) clips.push_back(Find(name));
  return clips;
}

std::string AudioClip::Name() const { return _data ? _data->name : ""; }
float AudioClip::Length() const { return _data ? _data->length : 0; }
int AudioClip::TimesPlayed() const { return _data ? _data->timesPlayed : 0; }
// This and CountPlay need a clip that is not none; AudioSource::Begin checks that before it
// counts.
const std::filesystem::path& AudioClip::Path() const { return _data->path; }
void AudioClip::CountPlay() const { ++_data->timesPlayed; }

}  // namespace engine
