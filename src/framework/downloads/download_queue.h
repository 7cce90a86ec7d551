#pragma once

#include "framework/downloads/download_manager.h"

namespace framework {

struct DownloadQueueItem {
  std::string FileUrl;
  std::string FilePath;
};

// Fetches files one after another, with one progress for all. The first failure ends it and leaves no file of that
// item.
class DownloadQueue final : public IResettable, public engine::Lifetime {
 public:
  using EventHandler = engine::Callback<DownloadQueue&>;

  explicit DownloadQueue(engine::Handle<DownloadManager> theDownloadManager) : mDownloadManager(theDownloadManager) {}

  Handlers<EventHandler> ProgressEvent;
  Handlers<EventHandler> DoneEvent;

  void Add(std::string theFileUrl, std::string theFilePath) {
    mQueue.push_back({std::move(theFileUrl), std::move(theFilePath)});
  }
  void Clear() { mQueue.clear(); }
  // False while it runs, without a manager or items, and when the first item cannot be started.
  bool Download();
  void Abort();

  float Progress() const { return mProgress; }
  bool IsFail() const { return mIsFail; }

  void Expose() override;
  void Dispose() override;

 private:
  bool StartItem();
  void OnItemProgress(DownLoader& theLoader);
  void OnItemDone(DownLoader& theLoader);
  void Fail(const std::string& theUrl);
  void End();

  std::vector<DownloadQueueItem> mQueue;
  std::size_t mIndex = 0;
  float mProgress = 0;
  float mProgressAddend = 0;
  float mProgressFactor = 1;
  bool mIsFail = false;
  engine::Handle<DownloadManager> mDownloadManager;
  engine::Handle<DownLoader> mDownLoader;
};

}  // namespace framework
