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

// Writes a new side file and renames it over `path`, so that a failure or a kill at any moment leaves the old content
// or the new, never a part. Creates the folder, and clears the side files of earlier writes that were cut short.
// Returns the reason on failure.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Makes the folder when it is missing and tries a file in it, since only trying tells whether files can be kept there:
// for root, or on a mount that is read-only, the permissions do not. Returns the reason when they cannot.
[[nodiscard]] std::error_code MakeWritableFolder(const std::filesystem::path& folder);

}  // namespace engine
