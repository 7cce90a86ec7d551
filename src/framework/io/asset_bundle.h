#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace framework {

struct BundledAsset : engine::Lifetime {
  std::string Bytes;
};

// The files of a ZIP archive, by their paths inside it. They go when the bundle goes.
class AssetBundle : public engine::Lifetime {
 public:
  // None for a name that it lacks.
  engine::Handle<const BundledAsset> LoadAsset(const std::string& theName) const;

 private:
  friend class AssetBundleRequest;
  std::map<std::string, BundledAsset> mAssets;
};

// Unpacks a bundle a slice at a time, so that no frame waits for all of it.
class AssetBundleRequest {
 public:
  explicit AssetBundleRequest(const std::string& thePath);
  ~AssetBundleRequest();

  void Advance();
  bool IsDone() const { return !mBundle || mIndex >= mEntryCount; }
  float Progress() const { return IsDone() ? 1 : static_cast<float>(mIndex) / mEntryCount; }
  // Null for a file that is missing or damaged.
  std::unique_ptr<AssetBundle> TakeBundle() { return std::move(mBundle); }

 private:
  struct Archive;
  // Gives the number of bytes unpacked, or -1 for a damaged entry.
  long UnpackBlock();

  std::unique_ptr<Archive> mArchive;
  std::unique_ptr<AssetBundle> mBundle;
  long mIndex = 0;
  long mEntryCount = 0;
};

}  // namespace framework
