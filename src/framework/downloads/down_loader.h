/*
 * A reusable loader that ties a request to a target file. The order is Expose, Create,
 * SendRequest, then Update until IsDone, and finally Dispose. Expose has to come before Create
 * because it clears the address and the path.
 */
#pragma once

#include "engine/net/http.h"
#include "framework/common/handlers.h"
#include "framework/common/resettable.h"

namespace framework {

// Fetches one address into one file.
class DownLoader final : public IResettable, public engine::Lifetime {
 public:
  using EventHandler = engine::Callback<DownLoader&>;

  Handlers<EventHandler> ProgressEvent;
  // After success and failure alike.
  Handlers<EventHandler> DoneEvent;

  void Create(std::string theUrl, std::string theFilePath);
  // False without a request, an address or a file.
  bool SendRequest();
  void Update(float theDelta);
  bool Abort();

  const std::string& Url() const { return mUrl; }
  const std::string& FilePath() const { return mFilePath; }
  std::string FileName() const { return std::filesystem::path(mFilePath).filename(); }
  const std::optional<engine::HttpRequest>& Request() const { return mRequest; }
  float Progress() const { return mProgress; }
  bool IsFail() const { return mIsFail; }
  bool IsComplete() const { return mSent && mRequest->IsDone() && !mRequest->Failed(); }
  // A loader that has sent nothing counts as done, and so does one after Dispose. IsComplete tells
  // success apart.
  bool IsDone() const { return !mSent || mRequest->IsDone(); }

  void Expose() override;
  void Dispose() override;

 private:
  std::string mUrl;
  std::string mFilePath;
  std::optional<engine::HttpRequest> mRequest;
  bool mSent = false;
  // The progress last reported, which Update compares with the request's.
  float mProgress = 0;
  bool mIsFail = false;
};

}  // namespace framework
