/*
 * Drives one HTTP request by polling. Update compares the request's progress with the last that
 * was reported, raises the events and records a failure.
 */
#include "framework/downloads/down_loader.h"

namespace framework {

void DownLoader::Create(std::string theUrl, std::string theFilePath) {
  mUrl = std::move(theUrl);
  mFilePath = std::move(theFilePath);
  mSent = false;
  mRequest.emplace(mUrl);
  mRequest->downloadPath = mFilePath;
  mRequest->headers = {{"Accept", "*/*"},
                       {"Accept-Language", "en-US"},
                       {"Content-Language", "en-US"},
                       {"Accept-Encoding", "gzip, deflate"},
                       {"User-Agent", "runscope/0.1"}};
}

bool DownLoader::SendRequest() {
  if (!mRequest || mUrl.empty() || mFilePath.empty()) return false;
  // Sends at most once for each Create; later calls still return true.
  if (!std::exchange(mSent, true)) mRequest->Send();
  return true;
}

void DownLoader::Update(float /*theDelta*/) {
  // Comes before the check for the end, so the last progress is reported ahead of DoneEvent.
  if (mSent && mRequest->Progress() != mProgress) {
    mProgress = mRequest->Progress();
    ProgressEvent.Raise(*this);
  }
  if (!mSent || !mRequest->IsDone()) return;
  if (mRequest->Failed()) {
    mIsFail = true;
    engine::Log::Warning("Url={0} Error={1}", mUrl, mRequest->Error());
  }
  // Raised on every call once the request is done, so the owner must dispose of the loader or stop
  // updating it.
  DoneEvent.Raise(*this);
}

bool DownLoader::Abort() {
  if (mRequest) mRequest->Abort();
  return mRequest.has_value();
}

void DownLoader::Expose() {
  mUrl.clear();
  mFilePath.clear();
  mProgress = 0;
  mIsFail = false;
}

void DownLoader::Dispose() {
  mRequest.reset();
  mSent = false;
  ProgressEvent.Clear();
  DoneEvent.Clear();
}

}  // namespace framework
