#pragma once

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/platform/files.h"

namespace engine {

// Keeps a folder to this process while it lives, so that two copies of the game never share their stores. It is an
// advisory lock on a file in the folder, which the kernel lets go however the process ends: a killed copy leaves
// nothing locked.
//
// The folder or its lock can go while the game plays: a user removes or renames the folder, or replaces its lock, and
// another copy may then start there, and may even have ended before this one writes again. So each write into the
// folder first makes sure that the lock is still the file at its name in the folder.
class FolderLock {
 public:
  static constexpr const char* kFileName = ".lock";

  // Makes the folder when it is missing. Throws, with a line fit for the user, when another process holds it or when
  // its lock's file cannot be opened: the game never plays on a folder that it has not locked.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // `folder`, made when missing, open for writing a file in it. Inside a folder that a lock of this process holds,
  // only while that lock is still the folder's. Where no lock stands, one is made and taken again. Where another
  // stands, another copy has made it, whether or not that copy still plays, and this process writes nothing more in
  // the folder. Nothing, with the reason, when it may not or cannot be written.
  static FileDescriptor OpenToWrite(const std::filesystem::path& folder, Durability durability, std::error_code& error);
  // Whether `folder`, which OpenToWrite opened a while ago, may still take a file, as a rename puts there: nothing
  // when it may, else the reason, as OpenToWrite gives it. A folder that has gone from its name is neither made again
  // nor refused, since what is put there reaches no other copy.
  static std::error_code CheckStillWritable(const std::filesystem::path& folder);
  // A reason of OpenToWrite that the lock has already told the user of, once.
  static bool IsRefusal(const std::error_code& error);

  // A file as the system knows it, whatever its name.
  struct FileId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileId&) const = default;
  };

 private:
  enum class Standing { kHeld, kCannotLock, kLostToAnother };

  // The lock of this process that holds `folder`, which is `below` it; none when no lock does.
  static FolderLock* HolderOf(const std::filesystem::path& folder, std::filesystem::path& below);
  FileDescriptor OpenOwnFolder(const std::filesystem::path& below, Durability durability, std::error_code& error);
  // Whether the lock at its name in `folder` is still this one's; where none stands, a new one is made and taken.
  std::error_code KeepLock(int folder);
  std::error_code LoseToAnother();
  std::error_code CannotLock(const std::error_code& reason);

  // As given, for the system, whose paths have a limit, and absolute, to be compared.
  const std::filesystem::path _folder;
  const std::filesystem::path _fromTheRoot;
  FileDescriptor _file;
  FileId _id;
  Standing _standing = Standing::kHeld;
};

}  // namespace engine
