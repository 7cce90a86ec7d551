/*
 * Creates a uniquely named folder under the system's temporary directory, and removes it with
 * everything in it on destruction.
 */
#pragma once

#include <filesystem>

#include "engine/platform/guid.h"

namespace engine {

// A new, empty folder that goes with this object.
class ScratchFolder {
 public:
  ScratchFolder() { std::filesystem::create_directories(_path); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    // A destructor must not throw, so a failed removal just leaves the folder behind.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path = std::filesystem::temp_directory_path() / ("scratch-" + NewGuid());
};

}  // namespace engine
