#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>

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
// with this alone.
constexpr std::string_view kSideFileMark = ".new";
constexpr std::size_t kUniqueLength = 6;
constexpr std::string_view kUniqueLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string SideFileStem(const std::filesystem::path& path) {
  return path.filename().string() + std::string(kSideFileMark);
}

bool IsUniqueLetters(std::string_view letters) {
  return letters.size() == kUniqueLength && letters.find_first_not_of(kUniqueLetters) == std::string_view::npos;
}

// A new file at a name that nobody else has, so that nothing placed at a side file's name is followed or in the way.
int CreateSideFile(const std::filesystem::path& path, std::string& sideFile) {
  static std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    sideFile = (path.parent_path() / (SideFileStem(path) + "-")).string();
    for (std::size_t i = 0; i < kUniqueLength; ++i) sideFile += kUniqueLetters[entropy() % kUniqueLetters.size()];
    const int file = open(sideFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file >= 0 || errno != EEXIST) return file;
  }
  return -1;
}

// Only the names that a save makes, so that nothing else that happens to begin the same way is touched.
bool IsSideFileName(std::string_view name, std::string_view stem) {
  if (!name.starts_with(stem)) return false;
  const std::string_view rest = name.substr(stem.size());
  return rest.empty() || (rest.starts_with('-') && IsUniqueLetters(rest.substr(1)));
}

bool IsFileOrLink(const std::filesystem::directory_entry& entry) {
  std::error_code ignored;
  const std::filesystem::file_type type = entry.symlink_status(ignored).type();
  return type == std::filesystem::file_type::regular || type == std::filesystem::file_type::symlink;
}

void RemoveSideFiles(const std::filesystem::path& path) {
  const std::string stem = SideFileStem(path);
  std::error_code ignored;
  std::filesystem::directory_iterator entry(path.parent_path(), ignored);
  for (const std::filesystem::directory_iterator end; entry != end; entry.increment(ignored)) {
    if (IsSideFileName(entry->path().filename().string(), stem) && IsFileOrLink(*entry)) {
      std::filesystem::remove(entry->path(), ignored);
    }
  }
}

// So that the rename itself outlasts a power cut. Without it the old content comes back, which is still whole, so a
// folder that cannot be synced fails nothing.
void SyncFolder(const std::filesystem::path& folder) {
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  fsync(handle);
  close(handle);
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

std::error_code ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                            Durability durability) {
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  RemoveSideFiles(path);
  std::string sideFile;
  const int file = CreateSideFile(path, sideFile);
  if (file < 0) return LastError();
  std::error_code error = WriteAll(file, bytes);
  // The data must be on the disk before the name is: not every file system keeps that order by itself.
  if (!error && durability == Durability::kOnDisk && fdatasync(file) != 0) error = LastError();
  if (close(file) != 0 && !error) error = LastError();
  if (!error && std::rename(sideFile.c_str(), path.c_str()) != 0) error = LastError();
  if (error) {
    unlink(sideFile.c_str());
    return error;
  }
  if (durability == Durability::kOnDisk) SyncFolder(path.parent_path());
  return {};
}

std::error_code MakeWritableFolder(const std::filesystem::path& folder, std::size_t longestName) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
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

}  // namespace engine
