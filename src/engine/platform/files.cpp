#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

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

// Side files all begin with this, so that a later save can clear those that a killed run left behind.
std::string SideFilePrefix(const std::filesystem::path& path) { return path.filename().string() + ".new"; }

void RemoveSideFiles(const std::filesystem::path& path) {
  const std::string prefix = SideFilePrefix(path);
  std::error_code ignored;
  std::filesystem::directory_iterator entry(path.parent_path(), ignored);
  for (const std::filesystem::directory_iterator end; entry != end; entry.increment(ignored)) {
    if (entry->path().filename().string().starts_with(prefix)) std::filesystem::remove(entry->path(), ignored);
  }
}

}  // namespace

std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  Bytes bytes(size);
  std::ifstream file(path, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

std::error_code ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  RemoveSideFiles(path);
  // Created under a name that nobody else has, so that nothing placed at a side file's name is followed or in the way.
  std::string sideFile = (path.parent_path() / (SideFilePrefix(path) + "-XXXXXX")).string();
  const int file = mkostemp(sideFile.data(), O_CLOEXEC);
  if (file < 0) return LastError();
  std::error_code error = WriteAll(file, bytes);
  if (close(file) != 0 && !error) error = LastError();
  if (!error && std::rename(sideFile.c_str(), path.c_str()) != 0) error = LastError();
  if (error) unlink(sideFile.c_str());
  return error;
}

}  // namespace engine
