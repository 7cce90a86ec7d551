/*
 * Fetches the items one after another, each through a loader from the manager. The loader's done
 * event starts the next item, and the first failure ends the whole queue. Overall progress gives
 * each item an equal share.
 */
#include "framework/downloads/download_queue.h"

namespace framework {
namespace {

void DeleteFile(const std::string& thePath) {
  std::error_code ignored;
  if (std::filesystem::is_regular_file(thePath, ignored)) std::filesystem::remove(thePath, ignored);
}

}  // namespace

bool DownloadQueue::Download() {
  if (mDownLoader || !mDownloadManager || mQueue.empty()) return false;
  Expose();
  mProgressFactor = 1.f / mQueue.size();
  return StartItem();
}

void DownloadQueue::Abort() {
  if (mDownLoader) mDownLoader->Abort();
}

bool DownloadQueue::StartItem() {
  const DownloadQueueItem& item = mQueue[mIndex];
  // An older file at the path goes first, even if the new download then cannot start.
  DeleteFile(item.FilePath);
  mDownLoader = mDownloadManager->Download(item.FileUrl, item.FilePath);
  if (!mDownLoader) return false;
  mDownLoader->ProgressEvent.Add(this, &DownloadQueue::OnItemProgress);
  mDownLoader->DoneEvent.Add(this, &DownloadQueue::OnItemDone);
  return true;
}

void DownloadQueue::OnItemProgress(DownLoader& theLoader) {
  // With four items, the third at half way gives 0.5 + 0.5 * 0.25 = 0.625.
  mProgress = mProgressAddend + theLoader.Progress() * mProgressFactor;
  ProgressEvent.Raise(*this);
}

void DownloadQueue::OnItemDone(DownLoader& theLoader) {
  if (theLoader.IsFail()) {
    // Leaves no partial file behind.
    DeleteFile(theLoader.FilePath());
    return Fail(theLoader.Url());
  }
  if (++mIndex >= mQueue.size()) return End();
  mProgressAddend = static_cast<float>(mIndex) / mQueue.size();
  // Here mDownLoader is already null, so a handler of DoneEvent may start the queue again at once.
  if (!StartItem()) Fail(mQueue[mIndex].FileUrl);
}

void DownloadQueue::Fail(const std::string& theUrl) {
  mIsFail = true;
  engine::Log::Warning("Url={0} Fail={1}", theUrl, "True");
  End();
}

void DownloadQueue::End() {
  const engine::Handle<DownloadQueue> self = this;
  // Remembered because Download refuses to start while a loader is set; a different one afterwards
  // belongs to a new run and must stay.
  const engine::Handle<DownLoader> last = mDownLoader;
  DoneEvent.Raise(*this);
  // A handler may have destroyed the queue, or started it again after an item that never had a loader.
  if (self && mDownLoader == last) mDownLoader = nullptr;
}

void DownloadQueue::Expose() {
  mIndex = 0;
  mProgress = mProgressAddend = 0;
  mProgressFactor = 1;
  mIsFail = false;
}

void DownloadQueue::Dispose() {
  Clear();
  ProgressEvent.Clear();
  DoneEvent.Clear();
}

}  // namespace framework
