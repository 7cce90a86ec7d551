#include "engine/platform/folder_lock.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <span>
#include <string>

#include "engine/platform/files.h"
#include "engine/platform/scratch_folder.h"
#include "support/disk_calls.h"
#include "support/log_watch.h"

namespace {

// On NFS, and on SMB since Linux 5.5, a lock needs a descriptor open for writing.
bool locksNeedWriting = false;

}  // namespace

// It stands in for the system's own for the whole test program.
extern "C" int flock(int file, int operation) {
  if (locksNeedWriting && (fcntl(file, F_GETFL) & O_ACCMODE) == O_RDONLY) {
    errno = EBADF;
    return -1;
  }
  return reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"))(file, operation);
}

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

const Bytes kStore(10, 1);

auto ThrowsBecause(const char* reason) { return testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)); }

// Whether a lock of another process could now be taken on the folder.
bool IsFree(const fs::path& folder) {
  const pid_t child = fork();
  if (child == 0) {
    try {
      const FolderLock lock(folder);
      _exit(0);
    } catch (...) {
      _exit(1);
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Another process that holds the folder while this lives.
class AnotherCopy {
 public:
  explicit AnotherCopy(const fs::path& folder) {
    int ready[2];
    int end[2];
    if (pipe(ready) != 0 || pipe(end) != 0) throw std::runtime_error("no pipe");
    _child = fork();
    if (_child == 0) {
      close(end[1]);
      try {
        const FolderLock lock(folder);
        char byte = 1;
        [[maybe_unused]] const ssize_t written = write(ready[1], &byte, 1);
        [[maybe_unused]] const ssize_t read = ::read(end[0], &byte, 1);
        _exit(0);
      } catch (...) {
        _exit(1);
      }
    }
    close(ready[1]);
    close(end[0]);
    char byte = 0;
    const ssize_t got = read(ready[0], &byte, 1);
    close(ready[0]);
    _end = end[1];
    if (got != 1) ADD_FAILURE() << "the other copy could not lock " << folder;
  }
  ~AnotherCopy() {
    close(_end);
    waitpid(_child, nullptr, 0);
  }
  AnotherCopy(const AnotherCopy&) = delete;
  AnotherCopy& operator=(const AnotherCopy&) = delete;

 private:
  pid_t _child = -1;
  int _end = -1;
};

TEST(FolderLock, HoldsAFolderForOneOwnerUntilItEnds) {
  const ScratchFolder folder;
  std::optional<FolderLock> first(folder.Path() / "data");
  EXPECT_THAT([&] { FolderLock second(folder.Path() / "data"); }, ThrowsBecause("another copy of the game is using"));
  first.reset();
  EXPECT_NO_THROW(FolderLock again(folder.Path() / "data"));
}

// Whatever a user does to the folder or its lock while the game plays.
struct Change {
  const char* what;
  void (*make)(const fs::path& folder);
};

// Those that leave no lock at the folder's name.
const Change kLockGone[] = {
    {"the folder removed", [](const fs::path& folder) { fs::remove_all(folder); }},
    {"the lock removed", [](const fs::path& folder) { fs::remove(folder / FolderLock::kFileName); }},
    {"the folder renamed away", [](const fs::path& folder) { fs::rename(folder, folder.parent_path() / "away"); }},
    {"the folder replaced by another",
     [](const fs::path& folder) {
       fs::rename(folder, folder.parent_path() / "away");
       fs::create_directory(folder);
     }},
    {"the folder replaced by a link to another",
     [](const fs::path& folder) {
       fs::rename(folder, folder.parent_path() / "away");
       fs::create_directory(folder.parent_path() / "other");
       fs::create_directory_symlink("other", folder);
     }},
};

// Those that leave another in its place, as only another copy of the game makes one.
const Change kLockReplaced[] = {
    {"the lock replaced by another file",
     [](const fs::path& folder) {
       fs::rename(folder / FolderLock::kFileName, folder.parent_path() / "old.lock");
       std::ofstream(folder / FolderLock::kFileName) << "";
     }},
    {"the lock replaced by a link to it",
     [](const fs::path& folder) {
       fs::rename(folder / FolderLock::kFileName, folder.parent_path() / "old.lock");
       fs::create_symlink(folder.parent_path() / "old.lock", folder / FolderLock::kFileName);
     }},
    {"the lock replaced by a link to nothing",
     [](const fs::path& folder) {
       fs::remove(folder / FolderLock::kFileName);
       fs::create_symlink(folder.parent_path() / "elsewhere", folder / FolderLock::kFileName);
     }},
};

// Calls `then` for each change, made to a folder that this copy locked before it.
template <class Then>
void AfterEach(std::span<const Change> changes, Then then) {
  for (const auto& [what, make] : changes) {
    const ScratchFolder scratch;
    const fs::path folder = scratch.Path() / "data";
    const FolderLock lock(folder);
    make(folder);
    then(std::string(what), folder);
  }
}

TEST(FolderLock, AFolderWhoseLockHasGoneIsLockedAgainBeforeAnythingIsWrittenInIt) {
  AfterEach(kLockGone, [](const std::string& what, const fs::path& folder) {
    EXPECT_FALSE(ReplaceFile(folder / "cache" / "prefs-a.txt", kStore)) << what;
    EXPECT_FALSE(IsFree(folder)) << what;
    EXPECT_FALSE(ReplaceFile(folder / "prefs-a.txt", kStore)) << what;
    EXPECT_EQ(ReadWholeFile(folder / "prefs-a.txt"), kStore) << what;
  });
}

// This copy writes nothing where `folder` is another's from now on, and has said so once.
void ExpectNothingMoreWritten(const fs::path& folder, const boats::LogWatch& log, const std::string& what) {
  for (const char* name : {"prefs-a.txt", "prefs-b.txt", "cache/prefs-c.txt", "banner_0.png"}) {
    EXPECT_TRUE(FolderLock::IsRefusal(ReplaceFile(folder / name, kStore))) << what << ": " << name;
    EXPECT_FALSE(fs::exists(folder / name)) << what << ": " << name;
  }
  EXPECT_TRUE(FolderLock::IsRefusal(RenameFile(folder / "prefs-a.txt", "prefs-a.txt.damaged"))) << what;
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Another copy of the game has taken " + folder.string()))) << what;
}

TEST(FolderLock, OnceAnotherCopyHoldsTheFolderThisOneWritesNothingMoreThereAndSaysSoOnce) {
  // Each that leaves a lock that another copy can take.
  std::vector<Change> changes(std::begin(kLockGone), std::end(kLockGone));
  changes.push_back(kLockReplaced[0]);
  AfterEach(changes, [](const std::string& what, const fs::path& folder) {
    const boats::LogWatch log;
    const AnotherCopy other(folder);
    ASSERT_FALSE(fs::exists(folder / "prefs-a.txt")) << what;
    ExpectNothingMoreWritten(folder, log, what);
  });
}

// Its stores are the other's, which played on after this copy last wrote, also once it has ended.
TEST(FolderLock, ALockThatAnotherCopyMadeAndLeftFreeIsNeverTaken) {
  AfterEach(kLockGone, [](const std::string& what, const fs::path& folder) {
    { const AnotherCopy other(folder); }
    const boats::LogWatch log;
    ExpectNothingMoreWritten(folder, log, what);
  });
}

TEST(FolderLock, WhatStandsAtTheLocksNameInPlaceOfThisCopysOwnIsTakenForAnotherCopysLock) {
  AfterEach(kLockReplaced, [](const std::string& what, const fs::path& folder) {
    const boats::LogWatch log;
    ExpectNothingMoreWritten(folder, log, what);
    EXPECT_FALSE(fs::exists(folder.parent_path() / "elsewhere")) << what;
  });
}

// A save waits for the disk before its rename, which on a slow one takes long, and the lock may go meanwhile. Only
// where none stands at the rename is it made again and the save done.
TEST(FolderLock, ASaveThatFindsAnotherCopysLockAtItsRenameLeavesTheStoreAlone) {
  enum Other { kNone, kPlaying, kEnded };
  for (const auto& [what, another] :
       {std::pair{"the lock removed", kNone}, {"another copy plays", kPlaying}, {"another copy has played", kEnded}}) {
    const ScratchFolder scratch;
    const fs::path folder = scratch.Path() / "data";
    const FolderLock lock(folder);
    ASSERT_FALSE(ReplaceFile(folder / "prefs-a.txt", Bytes(10, 1))) << what;
    std::optional<AnotherCopy> other;
    boats::DiskCalls calls;
    calls.AtNextDataSync([&, another = another] {
      fs::remove(folder / FolderLock::kFileName);
      if (another != kNone) other.emplace(folder);
      if (another == kEnded) other.reset();
    });
    const boats::LogWatch log;
    const bool saved = another == kNone;
    const std::error_code error = ReplaceFile(folder / "prefs-a.txt", Bytes(10, 2));
    EXPECT_EQ(FolderLock::IsRefusal(error), !saved) << what << ": " << error.message();
    EXPECT_EQ(log.Errors().size(), saved ? 0u : 1u) << what;
    EXPECT_EQ(ReadWholeFile(folder / "prefs-a.txt"), Bytes(10, saved ? 2 : 1)) << what;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2) << what << ": the store and the lock alone";
    other.reset();
    EXPECT_EQ(IsFree(folder), !saved) << what;
  }
}

// Root may write where the permissions say no, so the check runs as a user of its own in a child process. It tells
// which of its steps failed, as a number.
int AsUserWithoutPrivileges(const fs::path& folder, int (*check)(const fs::path& folder)) {
  constexpr uid_t kStranger = 54321;
  if (getuid() == 0) fs::permissions(folder.parent_path(), fs::perms::all);
  if (getuid() == 0 && chown(folder.c_str(), kStranger, kStranger) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    const bool dropped =
        getuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(kStranger) == 0 && setuid(kStranger) == 0);
    _exit(dropped ? check(folder) : -1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FolderLock, ALockThatCannotBeTakenIsNamedAndNothingIsWrittenUnlocked) {
  const ScratchFolder scratch;
  const fs::path folder = scratch.Path() / "data";
  fs::create_directories(folder / FolderLock::kFileName);
  EXPECT_THAT([&] { FolderLock lock(folder); }, ThrowsBecause((folder / ".lock: Is a directory").c_str()));

  fs::remove(folder / FolderLock::kFileName);
  const FolderLock lock(folder);
  const int failedStep = AsUserWithoutPrivileges(folder, [](const fs::path& folder) {
    const boats::LogWatch log;
    fs::remove(folder / FolderLock::kFileName);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    for (int save = 0; save < 2; ++save) {
      if (!FolderLock::IsRefusal(ReplaceFile(folder / "prefs-a.txt", kStore))) return 1;
    }
    const std::string named = "Cannot lock " + (folder / ".lock").string();
    if (log.Errors().size() != 1 || !log.Errors()[0].starts_with(named)) return 2;
    if (log.Errors()[0].find("Permission denied") == std::string::npos) return 3;
    fs::permissions(folder, fs::perms::owner_all);
    if (ReplaceFile(folder / "prefs-a.txt", kStore) || !fs::exists(folder / "prefs-a.txt")) return 4;
    return IsFree(folder) ? 5 : 0;
  });
  EXPECT_EQ(failedStep, 0);
}

// As one run as root leaves it, where the file system cannot lock what it opened for reading only.
TEST(FolderLock, ALockThatCanOnlyBeReadWhereLocksNeedWritingIsRefusedForItsPermissions) {
  const ScratchFolder scratch;
  const fs::path folder = scratch.Path() / "data";
  fs::create_directories(folder);
  std::ofstream(folder / FolderLock::kFileName) << "";
  fs::permissions(folder / FolderLock::kFileName,
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  locksNeedWriting = true;
  const int failedStep = AsUserWithoutPrivileges(folder, [](const fs::path& folder) {
    try {
      const FolderLock lock(folder);
      return 1;
    } catch (const std::runtime_error& refusal) {
      return refusal.what() == "cannot lock " + (folder / ".lock").string() + ": Permission denied" ? 0 : 2;
    }
  });
  locksNeedWriting = false;
  EXPECT_EQ(failedStep, 0);
}

}  // namespace
}  // namespace engine
