#pragma once

#include <optional>

#include "framework/common/handlers.h"
#include "framework/io/asset_bundle.h"

namespace framework {

// Loads bundles one at a time and keeps them by path.
class AssetBundleManager {
 public:
  using EventHandler = engine::Callback<AssetBundleManager&>;

  // When a load ends, also one that gave no bundle.
  Handlers<EventHandler> LoadedEvent;

  // False for a path that is loaded, and during another load.
  bool Load(const std::string& theAssetBundlePath);
  void Update();
  engine::Handle<AssetBundle> Get(const std::string& thePath) const;
  bool IsLoad() const { return mRequest.has_value(); }
  float Progress() const { return mRequest ? mRequest->Progress() : 1; }

  // These unload: handles to the bundles and to their assets go empty.
  void Upload(const std::string& theAssetBundlePath);
  void UploadAll() { mAssetBundles.clear(); }

 private:
  std::map<std::string, std::unique_ptr<AssetBundle>> mAssetBundles;
  std::optional<AssetBundleRequest> mRequest;
  std::string mAssetBundlePath;
};

}  // namespace framework
