#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A baked sound, or none. Cheap to copy; the samples are read when it first plays.
class AudioClip {
 public:
  AudioClip() = default;

  // The clip baked from assets/sound/<name>, as in "ui/click". A missing one is a logged error and gives none.
  static AudioClip Find(std::string_view name);
  static bool Exists(std::string_view name);
  static std::vector<AudioClip> FindAll(std::initializer_list<std::string_view> names);

  explicit operator bool() const { return _data != nullptr; }
  bool operator==(const AudioClip&) const = default;

  // Empty for none.
  std::string Name() const;
  // In seconds; 0 for none.
  float Length() const;
  // How often it has been started in this run, whether or not there is a device to hear it.
  int TimesPlayed() const;

 private:
  friend class AudioSource;
  friend class Voice;
  struct Data;

  const std::filesystem::path& Path() const;
  void CountPlay() const;

  Data* _data = nullptr;  // Lives for the whole run.
};

}  // namespace engine
