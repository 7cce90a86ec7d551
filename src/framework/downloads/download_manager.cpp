/*
 * Moves loaders between a list of running ones and a pool. Splicing keeps each loader at its
 * address, so pointers and iterators to it stay valid.
 */
#include "framework/downloads/download_manager.h"

namespace framework {

engine::Handle<DownLoader> DownloadManager::Download(std::string theUrl, std::string theFilePath) {
  if (mPool.empty()) mPool.emplace_back();
  const auto loader = std::prev(mPool.end());
  mItems.splice(mItems.end(), mPool, loader);
  loader->Expose();
  loader->Create(std::move(theUrl), std::move(theFilePath));
  if (loader->SendRequest()) return &*loader;
  FreeNode(loader);
  return {};
}

void DownloadManager::Update(float theDelta) {
  for (auto next = mItems.begin(); next != mItems.end();) {
    // Steps on before the loader may move to the pool, or the loop would go on there.
    const auto loader = next++;
    loader->Update(theDelta);
    if (loader->IsDone()) FreeNode(loader);
  }
}

void DownloadManager::AbortAll() {
  for (DownLoader& loader : mItems) loader.Abort();
}

void DownloadManager::FreeNode(std::list<DownLoader>::iterator theNode) {
  theNode->Dispose();
  mPool.splice(mPool.end(), mItems, theNode);
}

}  // namespace framework
