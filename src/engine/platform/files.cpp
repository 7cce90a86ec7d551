#include "engine/platform/files.h"

#include <cerrno>
#include <cstdio>
#include <fstream>

namespace engine {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return LastError();
  std::error_code error;
  if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file) != 1) error = LastError();
  if (std::fclose(file) != 0 && !error) error = LastError();
  return error;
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
  const std::filesystem::path sideFile = path.string() + ".new";
  std::error_code error = WriteFile(sideFile, bytes);
  if (!error) std::filesystem::rename(sideFile, path, error);
  if (error) std::filesystem::remove(sideFile, ignored);
  return error;
}

}  // namespace engine
