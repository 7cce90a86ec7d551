/*
 * Finds, opens and copies files as binary streams. Reading tries the folders in FindFile and then
 * the text resources, while writing goes straight to the path that PathEx::GetPath gives.
 */
#include "framework/io/file_ex.h"

#include <fstream>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/platform/platform.h"
#include "engine/scene/data_resources.h"
#include "framework/io/path_ex.h"

namespace framework::FileEx {
namespace {

std::optional<std::filesystem::path> FindFile(const std::string& thePath) {
  for (const std::filesystem::path& folder : {engine::Platform::persistentDataPath, engine::AssetsFolder()}) {
    const std::filesystem::path file = PathEx::Combine(folder, thePath);
    // With an error code the check does not throw, and a failed check counts as not found.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(file, ignored)) return file;
  }
  return {};
}

template <class File>
std::unique_ptr<File> Open(const std::filesystem::path& thePath) {
  auto file = std::make_unique<File>(thePath, std::ios::binary);
  // A stream that failed to open becomes null, so callers need to test only the pointer.
  return *file ? std::move(file) : nullptr;
}

}  // namespace

std::unique_ptr<std::istream> OpenRead(const std::string& thePath) {
  if (const auto file = FindFile(thePath)) return Open<std::ifstream>(*file);
  const std::filesystem::path path = PathEx::GetPath(thePath);
  // The stem drops the extension: texts.txt is looked up as texts.
  const auto text = engine::TextResources::Load(PathEx::Combine2Fs(path.parent_path(), path.stem()));
  return text ? std::make_unique<std::istringstream>(*text) : nullptr;
}

std::unique_ptr<std::ostream> OpenWrite(const std::string& thePath) {
  return Open<std::ofstream>(PathEx::GetPath(thePath));
}

bool Copy(const std::string& theSrcPath, const std::string& theDstPath) {
  // Opening the target would empty the source.
  std::error_code ignored;
  // When no folder has the source, the empty path matches nothing and the copy goes on to the text
  // resources.
  if (std::filesystem::equivalent(FindFile(theSrcPath).value_or(""), PathEx::GetPath(theDstPath), ignored))
    return false;

  const auto source = OpenRead(theSrcPath);
  const auto target = source ? OpenWrite(theDstPath) : nullptr;
  if (!target) return false;
  std::vector<char> buffer(sCopyBufferSize);
  while (*source && *target) {
    source->read(buffer.data(), sCopyBufferSize);
    // The last read is usually short: 600000 bytes go as 524288 and then 75712.
    target->write(buffer.data(), source->gcount());
  }
  // Reaching the end also sets the fail bit, so only bad tells of a read error. The flush brings
  // out errors in bytes still buffered.
  return !source->bad() && target->flush().good();
}

}  // namespace framework::FileEx
