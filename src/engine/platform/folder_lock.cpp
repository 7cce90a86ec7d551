#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path path = folder / kFileName;
  _file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (_file < 0) {
    Log::Warning("Cannot lock {}: {}", folder.string(), std::generic_category().message(errno));
    return;
  }
  int locked = 0;
  do {
    locked = flock(_file, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) return;
  const int reason = errno;
  close(_file);
  _file = -1;
  if (reason == EWOULDBLOCK) throw std::runtime_error("another copy of the game is using " + folder.string());
  Log::Warning("Cannot lock {}: {}", folder.string(), std::generic_category().message(reason));
}

FolderLock::~FolderLock() {
  if (_file >= 0) close(_file);
}

}  // namespace engine
