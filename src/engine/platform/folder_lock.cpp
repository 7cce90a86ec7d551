#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

using FileId = FolderLock::FileId;

enum class Refusal { kAnotherCopy = 1, kCannotLock };

class Refusals : public std::error_category {
 public:
  const char* name() const noexcept override { return "folder lock"; }
  std::string message(int refusal) const override {
    return static_cast<Refusal>(refusal) == Refusal::kAnotherCopy ? "another copy of the game is using the folder"
                                                                  : "the folder's lock cannot be taken";
  }
};

const std::error_category& RefusalCategory() {
  static const Refusals category;
  return category;
}

std::error_code ErrorOf(Refusal refusal) { return {static_cast<int>(refusal), RefusalCategory()}; }

std::error_code LastError() { return {errno, std::generic_category()}; }

// The locks of this process, oldest first.
std::vector<FolderLock*>& HeldLocks() {
  static std::vector<FolderLock*> locks;
  return locks;
}

FileId IdOf(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

std::optional<FileId> IdOfOpen(int file) {
  struct stat status {};
  return fstat(file, &status) == 0 ? std::optional(IdOf(status)) : std::nullopt;
}

// Of the name itself, also when it is a link.
std::optional<FileId> IdAt(int folder, const char* name, std::error_code& error) {
  struct stat status {};
  if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0) return IdOf(status);
  error = LastError();
  return std::nullopt;
}

std::optional<FileId> IdAt(int folder, const char* name) {
  std::error_code ignored;
  return IdAt(folder, name, ignored);
}

// The lock's file in `folder`, made when missing. One that may be read but not written serves as well where a lock
// needs no more than a reading descriptor, as on a local disk: a run as root leaves such a file behind. On NFS, and
// on SMB since Linux 5.5, a lock is made of byte-range locks, which need a descriptor open for writing; `whyReadOnly`
// then tells why the file could not be opened so, the reason worth telling, also when there is nothing to read.
FileDescriptor OpenLockFile(int folder, std::error_code& error, std::error_code& whyReadOnly) {
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  error.clear();
  whyReadOnly.clear();
  FileDescriptor file(openat(folder, FolderLock::kFileName, O_RDWR | O_CREAT | kFlags, 0600));
  if (file) return file;
  error = LastError();
  if (errno == EACCES || errno == EPERM || errno == EROFS) {
    file = FileDescriptor(openat(folder, FolderLock::kFileName, O_RDONLY | kFlags));
    if (file) whyReadOnly = std::exchange(error, {});
  }
  return file;
}

bool Lock(int file) {
  int locked = 0;
  do {
    locked = flock(file, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  return locked == 0;
}

// Another copy may remove the lock's file and make a new one between the opening and the locking, so a lock counts
// only when the file locked is still the one at the name.
FileDescriptor TakeLockIn(int folder, FileId& id, std::error_code& error) {
  constexpr int kAttempts = 10;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::error_code whyReadOnly;
    FileDescriptor file = OpenLockFile(folder, error, whyReadOnly);
    if (error) return {};
    if (!Lock(file.Get())) {
      const int reason = errno;
      if (reason == EWOULDBLOCK) {
        error = ErrorOf(Refusal::kAnotherCopy);
      } else {
        error = reason == EBADF && whyReadOnly ? whyReadOnly : std::error_code(reason, std::generic_category());
      }
      return {};
    }
    const std::optional<FileId> locked = IdOfOpen(file.Get());
    if (locked && locked == IdAt(folder, FolderLock::kFileName)) {
      id = *locked;
      return file;
    }
  }
  error = std::make_error_code(std::errc::resource_unavailable_try_again);
  return {};
}

// A new lock's file where none stands, taken. One that stands by then was made by another copy.
FileDescriptor MakeLockIn(int folder, FileId& id, std::error_code& error) {
  FileDescriptor file(
      openat(folder, FolderLock::kFileName, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600));
  if (!file) {
    error = errno == EEXIST ? ErrorOf(Refusal::kAnotherCopy) : LastError();
    return {};
  }
  const std::optional<FileId> made = IdOfOpen(file.Get());
  if (!Lock(file.Get())) {
    error = errno == EWOULDBLOCK ? ErrorOf(Refusal::kAnotherCopy) : LastError();
    // One left unlocked would read as another copy's at the next write.
    if (error != ErrorOf(Refusal::kAnotherCopy) && made && made == IdAt(folder, FolderLock::kFileName)) {
      unlinkat(folder, FolderLock::kFileName, 0);
    }
    return {};
  }
  if (!made || made != IdAt(folder, FolderLock::kFileName)) {
    error = ErrorOf(Refusal::kAnotherCopy);
    return {};
  }
  id = *made;
  return file;
}

FileDescriptor OpenFolder(const std::filesystem::path& folder, Durability durability, std::error_code& error) {
  error = MakeFolders(folder, durability);
  if (error) return {};
  FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!opened) error = LastError();
  return opened;
}

// The folder at `below` in `folder`, made when missing.
FileDescriptor OpenBelow(FileDescriptor folder, const std::filesystem::path& below, Durability durability,
                         std::error_code& error) {
  for (const std::filesystem::path& part : below) {
    const bool made = mkdirat(folder.Get(), part.c_str(), 0777) == 0;
    if (!made && errno != EEXIST) {
      error = LastError();
      return {};
    }
    if (made && durability == Durability::kOnDisk) fsync(folder.Get());
    FileDescriptor inner(openat(folder.Get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!inner) {
      error = LastError();
      return {};
    }
    folder = std::move(inner);
  }
  return folder;
}

// The way from `folder` down to `target`, both from the root; nothing when `target` is not in it.
std::optional<std::filesystem::path> Below(const std::filesystem::path& folder, const std::filesystem::path& target) {
  const std::filesystem::path way = target.lexically_relative(folder);
  if (way.empty() || *way.begin() == "..") return std::nullopt;
  return way == "." ? std::filesystem::path() : way;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder)
    : _folder(WithoutEndingSeparator(folder)), _fromTheRoot(FromTheRoot(folder)) {
  std::error_code error;
  const FileDescriptor opened = OpenFolder(_folder, Durability::kOnDisk, error);
  if (opened) _file = TakeLockIn(opened.Get(), _id, error);
  if (error == ErrorOf(Refusal::kAnotherCopy)) {
    throw std::runtime_error("another copy of the game is using " + folder.string());
  }
  if (error)
    throw std::runtime_error(fmt::format("cannot lock {}: {}", (folder / kFileName).string(), error.message()));
  HeldLocks().push_back(this);
}

FolderLock::~FolderLock() { std::erase(HeldLocks(), this); }

FileDescriptor FolderLock::OpenToWrite(const std::filesystem::path& folder, Durability durability,
                                       std::error_code& error) {
  error.clear();
  std::filesystem::path below;
  if (FolderLock* lock = HolderOf(folder, below)) return lock->OpenOwnFolder(below, durability, error);
  return OpenFolder(folder, durability, error);
}

std::error_code FolderLock::CheckStillWritable(const std::filesystem::path& folder) {
  std::filesystem::path below;
  FolderLock* lock = HolderOf(folder, below);
  if (!lock) return {};
  if (lock->_standing == Standing::kLostToAnother) return ErrorOf(Refusal::kAnotherCopy);
  const FileDescriptor own(open(lock->_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // What is put in a folder that has gone from its name reaches no other copy.
  return own ? lock->KeepLock(own.Get()) : std::error_code();
}

FolderLock* FolderLock::HolderOf(const std::filesystem::path& folder, std::filesystem::path& below) {
  const std::filesystem::path target = FromTheRoot(folder);
  for (FolderLock* lock : HeldLocks()) {
    if (const auto way = Below(lock->_fromTheRoot, target)) {
      below = *way;
      return lock;
    }
  }
  return nullptr;
}

bool FolderLock::IsRefusal(const std::error_code& error) { return error.category() == RefusalCategory(); }

FileDescriptor FolderLock::OpenOwnFolder(const std::filesystem::path& below, Durability durability,
                                         std::error_code& error) {
  if (_standing == Standing::kLostToAnother) {
    error = ErrorOf(Refusal::kAnotherCopy);
    return {};
  }
  // The stores live there, so the folder itself is kept on the disk whatever is written now.
  FileDescriptor folder = OpenFolder(_folder, Durability::kOnDisk, error);
  if (folder) error = KeepLock(folder.Get());
  if (error) return {};
  _standing = Standing::kHeld;
  return OpenBelow(std::move(folder), below, durability, error);
}

std::error_code FolderLock::KeepLock(int folder) {
  std::error_code error;
  const std::optional<FileId> standing = IdAt(folder, kFileName, error);
  if (standing == _id) return {};
  // Whether or not the copy that made it still plays, its stores are newer than what this copy holds, so this one
  // must not write there again.
  if (standing) return LoseToAnother();
  if (error != std::errc::no_such_file_or_directory) return CannotLock(error);
  FileId id;
  error.clear();
  FileDescriptor file = MakeLockIn(folder, id, error);
  if (error == ErrorOf(Refusal::kAnotherCopy)) return LoseToAnother();
  if (error) return CannotLock(error);
  _file = std::move(file);
  _id = id;
  Log::Warning("The lock of {} was gone, so it was made and taken again", _folder.string());
  return {};
}

std::error_code FolderLock::LoseToAnother() {
  _standing = Standing::kLostToAnother;
  Log::Error("Another copy of the game has taken {}, so this one saves nothing more there", _folder.string());
  return ErrorOf(Refusal::kAnotherCopy);
}

std::error_code FolderLock::CannotLock(const std::error_code& reason) {
  if (_standing != Standing::kCannotLock) {
    Log::Error("Cannot lock {}, so nothing is saved there until it can be: {}", (_folder / kFileName).string(),
               reason.message());
  }
  _standing = Standing::kCannotLock;
  return ErrorOf(Refusal::kCannotLock);
}

}  // namespace engine
