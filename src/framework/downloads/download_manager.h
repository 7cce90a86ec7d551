#pragma once

#include <list>

#include "framework/downloads/down_loader.h"

namespace framework {

// Runs any number of downloads and recycles their loaders. All callbacks come from Update.
class DownloadManager : public engine::Lifetime {
 public:
  // None when the request cannot be sent. After its done event the loader serves another download.
  engine::Handle<DownLoader> Download(std::string theUrl, std::string theFilePath);
  void Update(float theDelta);
  // The next Update ends them, as failures.
  void AbortAll();

 private:
  void FreeNode(std::list<DownLoader>::iterator theNode);

  std::list<DownLoader> mItems;
  std::list<DownLoader> mPool;
};

}  // namespace framework
