#include "engine/platform/files.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/scratch_folder.h"

namespace {

// The calls that carry a file to the disk, in the order made, while `watching` is set.
bool watching = false;
std::vector<std::string> diskCalls;

std::string PathOf(int file) {
  std::string path(4096, '\0');
  const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(file)).c_str(), path.data(), path.size());
  path.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return path;
}

template <class Function>
Function* Real(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void Note(const std::string& call) {
  if (watching) diskCalls.push_back(call);
}

}  // namespace

// They stand in for the system's own for the whole test program, and pass every call on.
extern "C" int fdatasync(int file) {
  Note("fdatasync " + PathOf(file));
  return Real<int(int)>("fdatasync")(file);
}

extern "C" int fsync(int file) {
  Note("fsync " + PathOf(file));
  return Real<int(int)>("fsync")(file);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  Note(std::string("rename ") + from + " " + to);
  return Real<int(const char*, const char*)>("rename")(from, to);
}

namespace engine {
namespace {

// A file system may write the new name before the data: only these calls make the order sure.
TEST(Files, AReplacedFileReachesTheDiskBeforeItsNameAndTheNameBeforeTheCallReturns) {
  const ScratchFolder folder;
  const std::filesystem::path store = folder.Path() / "prefs-a.txt";
  ASSERT_FALSE(ReplaceFile(store, std::vector<std::uint8_t>(100, 1)));
  watching = true;
  const std::error_code error = ReplaceFile(store, std::vector<std::uint8_t>(200, 2));
  watching = false;
  ASSERT_FALSE(error);

  ASSERT_EQ(diskCalls.size(), 3u);
  const std::string sideFile = diskCalls[0].substr(std::string("fdatasync ").size());
  EXPECT_TRUE(sideFile.starts_with((folder.Path() / "prefs-a.txt.new-").string())) << diskCalls[0];
  EXPECT_EQ(diskCalls[1], "rename " + sideFile + " " + store.string());
  EXPECT_EQ(diskCalls[2], "fsync " + folder.Path().string());
  EXPECT_EQ(ReadWholeFile(store), std::vector<std::uint8_t>(200, 2));
}

}  // namespace
}  // namespace engine
