#include "engine/platform/files.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/folder_lock.h"
#include "engine/platform/scratch_folder.h"
#include "support/disk_calls.h"

namespace engine {
namespace {

using boats::DiskCalls;

// A file system may write the new name before the data: only these calls make the order sure.
TEST(Files, AReplacedFileReachesTheDiskBeforeItsNameAndTheNameBeforeTheCallReturns) {
  const ScratchFolder folder;
  const std::filesystem::path store = folder.Path() / "prefs-a.txt";
  ASSERT_FALSE(ReplaceFile(store, std::vector<std::uint8_t>(100, 1)));
  const DiskCalls calls;
  const std::error_code error = ReplaceFile(store, std::vector<std::uint8_t>(200, 2));
  const std::vector<std::string> diskCalls = calls.Seen();
  ASSERT_FALSE(error);

  ASSERT_EQ(diskCalls.size(), 3u);
  const std::string sideFile = diskCalls[0].substr(std::string("fdatasync ").size());
  EXPECT_TRUE(sideFile.starts_with((folder.Path() / "prefs-a.txt.new-").string())) << diskCalls[0];
  EXPECT_EQ(diskCalls[1], "rename " + sideFile + " " + store.string());
  EXPECT_EQ(diskCalls[2], "fsync " + folder.Path().string());
  EXPECT_EQ(ReadWholeFile(store), std::vector<std::uint8_t>(200, 2));
}

// A new folder is a name in the folder above it, which a power cut can take away with all that was saved in it.
TEST(Files, EachFolderThatIsMadeForKeepingReachesTheDiskInTheOneAboveBeforeTheCallReturns) {
  using Make = std::function<void(const std::filesystem::path&)>;
  const Bytes bytes(10, 1);
  for (const auto& [what, make] : {
           std::pair<const char*, Make>{"a save",
                                        [&](const auto& folder) { ASSERT_FALSE(ReplaceFile(folder / "a", bytes)); }},
           {"the start's check", [](const auto& folder) { ASSERT_FALSE(MakeWritableFolder(folder)); }},
           {"the lock", [](const auto& folder) { const FolderLock lock(folder); }},
       }) {
    const ScratchFolder scratch;
    const DiskCalls calls;
    make(scratch.Path() / "made" / "data");
    EXPECT_THAT(calls.Seen(), testing::IsSupersetOf(
                                  {"fsync " + scratch.Path().string(), "fsync " + (scratch.Path() / "made").string()}))
        << what;
  }
}

TEST(Files, WhatIsCheaplyMadeAgainIsWrittenWithoutWaitingForTheDisk) {
  const ScratchFolder scratch;
  const DiskCalls calls;
  ASSERT_FALSE(ReplaceFile(scratch.Path() / "made" / "picture.png", Bytes(10, 1), Durability::kCache));
  ASSERT_FALSE(ReplaceFile(scratch.Path() / "made" / "picture.png", Bytes(20, 2), Durability::kCache));
  EXPECT_THAT(calls.Seen(), testing::Each(testing::StartsWith("rename "))) << "only the renames, which sync nothing";
  EXPECT_EQ(ReadWholeFile(scratch.Path() / "made" / "picture.png"), Bytes(20, 2));
}

// The system follows a link before the ".." after it, so "link/../data" is the "data" beside the link's target. A path
// that is opened and made by its words would be another folder than the one that the stores are read from.
TEST(Files, AFolderIsMadeLockedAndWrittenWhereTheSystemTakesItsPathAsGiven) {
  for (const char* given : {"link/../data", "link-to-link/../data", "./real//data/.", "data-link", "real/data/"}) {
    for (const bool there : {false, true}) {
      const ScratchFolder scratch;
      const std::filesystem::path& place = scratch.Path();
      std::filesystem::create_directories(place / "real" / "sub");
      std::filesystem::create_directory_symlink(place / "real" / "sub", place / "link");
      std::filesystem::create_directory_symlink("link", place / "link-to-link");
      std::filesystem::create_directory_symlink("real/data", place / "data-link");
      if (there) std::filesystem::create_directory(place / "real" / "data");
      const std::filesystem::path folder = place / given;
      const std::string what = std::string(given) + (there ? ", there" : ", new");
      // A link to nothing is no folder to make, for the system as for create_directories.
      if (!there && what.starts_with("data-link")) continue;

      EXPECT_FALSE(MakeWritableFolder(folder)) << what;
      const FolderLock lock(folder);
      EXPECT_FALSE(ReplaceFile(folder / "prefs-a.txt", Bytes(10, 1))) << what;
      EXPECT_FALSE(ReplaceFile(folder / "cache" / "prefs-b.txt", Bytes(10, 2))) << what;
      EXPECT_EQ(ReadWholeFile(place / "real" / "data" / "prefs-a.txt"), Bytes(10, 1)) << what;
      EXPECT_EQ(ReadWholeFile(place / "real" / "data" / "cache" / "prefs-b.txt"), Bytes(10, 2)) << what;
      EXPECT_TRUE(std::filesystem::exists(place / "real" / "data" / FolderLock::kFileName)) << what;
      EXPECT_FALSE(std::filesystem::exists(place / "data")) << what;
    }
  }
}

}  // namespace
}  // namespace engine
