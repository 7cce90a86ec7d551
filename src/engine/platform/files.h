#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// An open file or folder of the system, closed with this object.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
  FileDescriptor(FileDescriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      Close();
      _descriptor = std::exchange(other._descriptor, -1);
    }
    return *this;
  }
  ~FileDescriptor() { Close(); }

  int Get() const { return _descriptor; }
  explicit operator bool() const { return _descriptor >= 0; }
  // The reason when the system reports one, as a file system that writes late may.
  std::error_code Close();

 private:
  int _descriptor = -1;
};

// The whole file; nothing when there is none or it cannot be read.
std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path);
// The whole file when it is a plain one of at most `limit` bytes. Otherwise nothing, and `error` says why: among
// others no_such_file_or_directory when there is none, and file_too_large when it holds more.
std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path, std::size_t limit, std::error_code& error);

// kOnDisk waits until the content is on the disk, so that a power cut soon after cannot leave an empty file. On an SSD
// that costs about a millisecond as a rule and ten at worst, and more on a slow disk; what is cheaply made again may do
// without.
enum class Durability { kOnDisk, kCache };

// The path as given, less a separator at its end. The system follows each link before a "..", so only this form
// names the folder that the system opens.
std::filesystem::path WithoutEndingSeparator(const std::filesystem::path& path);
// Absolute, with no "." or "..", for comparing two paths by their words; never for opening one.
std::filesystem::path FromTheRoot(const std::filesystem::path& path);

// Makes the folder and each missing one above it. For kOnDisk each is synced into the folder that holds it, since a
// file system may otherwise lose a new folder in a power cut with all that was saved in it.
[[nodiscard]] std::error_code MakeFolders(const std::filesystem::path& folder,
                                          Durability durability = Durability::kOnDisk);

// The writes below go only where this process may write (see FolderLock::OpenToWrite) and return the reason when
// they fail.

// Writes a new side file and renames it over `path`, so that a failure or a kill at any moment leaves the old content
// or the new, never a part. Creates the folder, and clears the side files of earlier writes that were cut short.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                          Durability durability = Durability::kOnDisk);
// Gives the file another name in the same folder, over any file of that name.
[[nodiscard]] std::error_code RenameFile(const std::filesystem::path& path, const std::string& newName);
[[nodiscard]] std::error_code RemoveFile(const std::filesystem::path& path);

// Makes the folder when it is missing and tries a file in it, since only trying tells whether files can be kept there:
// for root, or on a mount that is read-only, the permissions do not. The file's name is `longestName` bytes long, the
// longest that will be kept there, so that a path near the system's limit is found out now and not at every save.
// Returns the reason when they cannot.
[[nodiscard]] std::error_code MakeWritableFolder(const std::filesystem::path& folder, std::size_t longestName = 0);

}  // namespace engine
