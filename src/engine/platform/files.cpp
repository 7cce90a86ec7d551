#include "engine/platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "engine/platform/folder_lock.h"

namespace engine {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAll(int file, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return LastError();
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return {};
}

std::error_code ReadAll(int file, Bytes& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = read(file, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return LastError();
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return {};
}

// The size is asked before anything is read, so that a file beyond the limit costs no memory.
std::optional<Bytes> ReadOpenFile(int file, std::size_t limit, std::error_code& error) {
  struct stat status {};
  if (fstat(file, &status) != 0) {
    error = LastError();
  } else if (!S_ISREG(status.st_mode)) {
    error = std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
  } else if (static_cast<std::uintmax_t>(status.st_size) > limit) {
    error = std::make_error_code(std::errc::file_too_large);
  } else {
    Bytes bytes(static_cast<std::size_t>(status.st_size));
    error = ReadAll(file, bytes);
    if (!error) return bytes;
  }
  return std::nullopt;
}

// A side file is the store's name, this, a dash and six capitals or digits, or, from the earliest versions, the name
// with this alone. For a while the saves took mkostemp's six letters and digits of either case in place of ours, but
// no released version did, so those names are left alone like any other.
constexpr std::string_view kSideFileMark = ".new";
constexpr std::size_t kUniqueLength = 6;
constexpr std::string_view kUniqueLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string SideFileStem(const std::string& name) { return name + std::string(kSideFileMark); }

bool IsUniqueLetters(std::string_view letters) {
  return letters.size() == kUniqueLength && letters.find_first_not_of(kUniqueLetters) == std::string_view::npos;
}

// A new file at a name that nobody else has, so that nothing placed at a side file's name is followed or in the way.
FileDescriptor CreateSideFile(int folder, const std::string& name, std::string& sideFile) {
  static std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    sideFile = SideFileStem(name) + "-";
    for (std::size_t i = 0; i < kUniqueLength; ++i) sideFile += kUniqueLetters[entropy() % kUniqueLetters.size()];
    FileDescriptor file(openat(folder, sideFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file || errno != EEXIST) return file;
  }
  return {};
}

// Only the names that a save makes, so that nothing else that happens to begin the same way is touched.
bool IsSideFileName(std::string_view name, std::string_view stem) {
  if (!name.starts_with(stem)) return false;
  const std::string_view rest = name.substr(stem.size());
  return rest.empty() || (rest.starts_with('-') && IsUniqueLetters(rest.substr(1)));
}

bool IsFileOrLink(int folder, const char* name) {
  struct stat status {};
  return fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
         (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode));
}

void RemoveSideFiles(int folder, const std::string& name) {
  const std::string stem = SideFileStem(name);
  // A listing of its own, which leaves the folder's descriptor as it was.
  const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* listing = listed < 0 ? nullptr : fdopendir(listed);
  if (!listing) {
    if (listed >= 0) close(listed);
    return;
  }
  while (const dirent* entry = readdir(listing)) {
    if (IsSideFileName(entry->d_name, stem) && IsFileOrLink(folder, entry->d_name)) unlinkat(folder, entry->d_name, 0);
  }
  closedir(listing);
}

// So that a rename or a new folder outlasts a power cut. Without it the old content comes back, which is still whole,
// so a folder that cannot be synced fails nothing.
void SyncFolder(int folder) { fsync(folder); }

void SyncFolder(const std::filesystem::path& folder) {
  const FileDescriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle) SyncFolder(handle.Get());
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  return folder.empty() ? "." : folder;
}

// The folder that holds `path`, open for writing in it.
FileDescriptor OpenFolderOf(const std::filesystem::path& path, Durability durability, std::error_code& error) {
  return FolderLock::OpenToWrite(FolderOf(path), durability, error);
}

}  // namespace

std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code ignored;
  return ReadWholeFile(path, std::numeric_limits<std::size_t>::max(), ignored);
}

std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path, std::size_t limit, std::error_code& error) {
  // Not held up by a pipe that stands at the name.
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) {
    error = LastError();
    return std::nullopt;
  }
  std::optional<Bytes> bytes = ReadOpenFile(file, limit, error);
  close(file);
  return bytes;
}

std::filesystem::path WithoutEndingSeparator(const std::filesystem::path& path) {
  return !path.has_filename() && path.has_relative_path() ? path.parent_path() : path;
}

std::filesystem::path FromTheRoot(const std::filesystem::path& path) {
  std::error_code ignored;
  return WithoutEndingSeparator(std::filesystem::absolute(path, ignored).lexically_normal());
}

std::error_code MakeFolders(const std::filesystem::path& folder, Durability durability) {
  std::vector<std::filesystem::path> missing;
  struct stat status {};
  // As given, so that the system follows its links before each "..". Not made absolute, which could take a path
  // beyond the system's limit.
  for (std::filesystem::path level = WithoutEndingSeparator(folder); stat(level.c_str(), &status) != 0;) {
    if (errno != ENOENT) return LastError();
    // Those name a folder that is made as another level, or is there.
    if (const std::filesystem::path name = level.filename(); name != "." && name != "..") missing.push_back(level);
    if (!level.has_relative_path() || !level.has_parent_path()) break;
    level = level.parent_path();
  }
  for (auto level = missing.rbegin(); level != missing.rend(); ++level) {
    if (mkdir(level->c_str(), 0777) != 0) {
      if (errno == EEXIST) continue;
      return LastError();
    }
    if (durability == Durability::kOnDisk) SyncFolder(level->has_parent_path() ? level->parent_path() : ".");
  }
  return {};
}

std::error_code ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                            Durability durability) {
  std::error_code error;
  const FileDescriptor folder = OpenFolderOf(path, durability, error);
  if (error) return error;
  const std::string name = path.filename().string();
  RemoveSideFiles(folder.Get(), name);
  std::string sideFile;
  FileDescriptor file = CreateSideFile(folder.Get(), name, sideFile);
  if (!file) return LastError();
  error = WriteAll(file.Get(), bytes);
  // The data must be on the disk before the name is: not every file system keeps that order by itself.
  if (!error && durability == Durability::kOnDisk && fdatasync(file.Get()) != 0) error = LastError();
  if (const std::error_code closing = file.Close(); closing && !error) error = closing;
  // Another copy may have taken the folder while the side file went to the disk, which can take long.
  if (!error) error = FolderLock::CheckStillWritable(FolderOf(path));
  if (!error && renameat(folder.Get(), sideFile.c_str(), folder.Get(), name.c_str()) != 0) error = LastError();
  if (error) {
    unlinkat(folder.Get(), sideFile.c_str(), 0);
    return error;
  }
  if (durability == Durability::kOnDisk) SyncFolder(folder.Get());
  return {};
}

std::error_code RenameFile(const std::filesystem::path& path, const std::string& newName) {
  std::error_code error;
  const FileDescriptor folder = OpenFolderOf(path, Durability::kOnDisk, error);
  if (!error && renameat(folder.Get(), path.filename().c_str(), folder.Get(), newName.c_str()) != 0) {
    error = LastError();
  }
  return error;
}

std::error_code RemoveFile(const std::filesystem::path& path) {
  std::error_code error;
  const FileDescriptor folder = OpenFolderOf(path, Durability::kOnDisk, error);
  if (!error && unlinkat(folder.Get(), path.filename().c_str(), 0) != 0) error = LastError();
  return error;
}

std::error_code MakeWritableFolder(const std::filesystem::path& folder, std::size_t longestName) {
  std::error_code error = MakeFolders(folder);
  if (error) return error;
  const std::string end = "XXXXXX";
  std::string name = ".probe-";
  if (longestName > name.size() + end.size()) name.resize(longestName - end.size(), '-');
  std::string probe = (folder / (name + end)).string();
  const int file = mkostemp(probe.data(), O_CLOEXEC);
  if (file < 0) return LastError();
  close(file);
  unlink(probe.c_str());
  return {};
}

std::error_code FileDescriptor::Close() {
  if (_descriptor < 0) return {};
  const int closed = close(std::exchange(_descriptor, -1));
  return closed == 0 ? std::error_code() : LastError();
}

}  // namespace engine
