#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// The whole file; nothing when there is none or it cannot be read.
std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path);
// The whole file when it is a plain one of at most `limit` bytes. Otherwise nothing, and `error` says why: among
// others no_such_file_or_directory when there is none, and file_too_large when it holds more.
std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path, std::size_t limit, std::error_code& error);

// kOnDisk waits until the content is on the disk, so that a power cut soon after cannot leave an empty file. On an SSD
// that costs about a millisecond as a rule and ten at worst, and more on a slow disk; what is cheaply made again may do
// without.
enum class Durability { kOnDisk, kCache };

// Writes a new side file and renames it over `path`, so that a failure or a kill at any moment leaves the old content
// or the new, never a part. Creates the folder, and clears the side files of earlier writes that were cut short.
// Returns the reason on failure.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                          Durability durability = Durability::kOnDisk);

// Makes the folder when it is missing and tries a file in it, since only trying tells whether files can be kept there:
// for root, or on a mount that is read-only, the permissions do not. The file's name is `longestName` bytes long, the
// longest that will be kept there, so that a path near the system's limit is found out now and not at every save.
// Returns the reason when they cannot.
[[nodiscard]] std::error_code MakeWritableFolder(const std::filesystem::path& folder, std::size_t longestName = 0);

}  // namespace engine
