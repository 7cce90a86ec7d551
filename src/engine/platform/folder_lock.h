#pragma once

#include <filesystem>

namespace engine {

// Keeps a folder to this process while it lives, so that two copies of the game never share their stores. It is an
// advisory lock on a file in the folder, which the kernel lets go however the process ends: a killed copy leaves
// nothing locked.
class FolderLock {
 public:
  static constexpr const char* kFileName = ".lock";

  // Makes the folder when it is missing. Throws, with a line fit for the user, when another process holds it. A folder
  // that cannot hold the lock's file is only warned of, since nothing can be saved in it anyway.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int _file = -1;
};

}  // namespace engine
