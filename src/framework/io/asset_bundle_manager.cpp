/*
 * Runs one load at a time: Load starts a request, each Update advances it, and a finished bundle
 * is stored under its path before LoadedEvent is raised.
 */
#include "framework/io/asset_bundle_manager.h"

#include "engine/platform/memory.h"

namespace framework {

bool AssetBundleManager::Load(const std::string& theAssetBundlePath) {
  if (IsLoad() || mAssetBundles.contains(theAssetBundlePath)) return false;
  mAssetBundlePath = theAssetBundlePath;
  mRequest.emplace(theAssetBundlePath);
  return true;
}

void AssetBundleManager::Update() {
  if (!mRequest) return;
  mRequest->Advance();
  if (!mRequest->IsDone()) return;
  if (auto bundle = mRequest->TakeBundle()) mAssetBundles[mAssetBundlePath] = std::move(bundle);
  LoadedEvent.Raise(*this);
  // Dropped only after the event, so during it IsLoad is still true and a Load from a handler
  // returns false.
  mRequest.reset();
  mAssetBundlePath.clear();
}

engine::Handle<AssetBundle> AssetBundleManager::Get(const std::string& thePath) const {
  const auto found = mAssetBundles.find(thePath);
  return found == mAssetBundles.end() ? nullptr : found->second.get();
}

void AssetBundleManager::Upload(const std::string& theAssetBundlePath) {
  if (mAssetBundles.erase(theAssetBundlePath) > 0) engine::ReleaseUnusedMemory();
}

}  // namespace framework
