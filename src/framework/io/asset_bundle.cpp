/*
 * Unpacks a ZIP archive into memory, entry by entry and block by block, while the caller repeats
 * Advance until IsDone. A null bundle marks failure: the constructor leaves it null when the
 * archive does not open, and Advance drops it at the first damaged entry.
 */
#include "framework/io/asset_bundle.h"

#include <zip.h>

namespace framework {
namespace {

constexpr long kBlockBytes = 16 << 10;
constexpr long kSliceBytes = 256 << 10;

}  // namespace

engine::Handle<const BundledAsset> AssetBundle::LoadAsset(const std::string& theName) const {
  const auto found = mAssets.find(theName);
  return found == mAssets.end() ? nullptr : &found->second;
}

struct AssetBundleRequest::Archive {
  // Members are destroyed in reverse order, so an open entry closes before its archive.
  std::unique_ptr<zip_t, decltype(&zip_discard)> file{nullptr, &zip_discard};
  std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry{nullptr, &zip_fclose};
};

AssetBundleRequest::AssetBundleRequest(const std::string& thePath) : mArchive(std::make_unique<Archive>()) {
  mArchive->file.reset(zip_open(thePath.c_str(), ZIP_RDONLY, nullptr));
  if (!mArchive->file) return;
  mBundle = std::make_unique<AssetBundle>();
  mEntryCount = zip_get_num_entries(mArchive->file.get(), 0);
}

AssetBundleRequest::~AssetBundleRequest() = default;

void AssetBundleRequest::Advance() {
  for (long unpacked = 0; !IsDone() && unpacked < kSliceBytes;) {
    const long bytes = UnpackBlock();
    // Dropping the bundle makes IsDone true, which ends the loop.
    if (bytes < 0) mBundle.reset();
    unpacked += bytes;
  }
}

long AssetBundleRequest::UnpackBlock() {
  auto& entry = mArchive->entry;
  if (!entry) entry.reset(zip_fopen_index(mArchive->file.get(), mIndex, 0));
  const char* name = zip_get_name(mArchive->file.get(), mIndex, 0);
  char block[kBlockBytes];
  const long bytes = entry && name ? zip_fread(entry.get(), block, kBlockBytes) : -1;
  if (bytes < 0) return -1;

  const bool folder = std::string_view(name).ends_with('/');
  // Even a read of zero bytes creates the asset, so an empty file is still found by LoadAsset.
  if (!folder) mBundle->mAssets[name].Bytes.append(block, bytes);
  if (bytes == 0) {
    entry.reset();
    ++mIndex;
  }
  return bytes;
}

}  // namespace framework
