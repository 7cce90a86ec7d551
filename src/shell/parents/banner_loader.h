#pragma once

#include <filesystem>

#include "common/prelude.h"
#include "shell/parents/banner_list.h"

namespace boats {

class LoadImageFromCache;

// Fetches the list of banners once a run, stores their pictures in the data folder, and has one of them shown.
class BannerLoader : public Component {
 public:
  struct Banner {
    bool isDownloaded = false;
    std::filesystem::path localImagePath;
    std::string urlToImage;
    std::string linkUrl;
  };

  static inline Handle<BannerLoader> instance;
  // A slot for each group of the list, filled from the front with the groups that have an entry.
  static inline std::vector<Banner> banners;
  static inline int currentBanner = -1;

  Handle<LoadImageFromCache> banner;
  std::string currentLanguage = "en";
  std::string remoteJsonPath;
  // In real seconds, for the list and for each picture: a server that never answers must not hold them for the run.
  float requestTimeOut = 30;

  void Refresh();

  void OnCreate() override;
  void OnFirstFrame() override { Refresh(); }

 private:
  static std::filesystem::path MakePathForBanner(int bannerIndex);
  // One of the downloaded ones, or -1.
  static int GetBannerIndex();
  Routine LoadJson();
  Routine DownloadAndSave(int bannerIndex, Action onComplete);
  void InitFromJson();
  void DownloadMissedBanners();
  void CountDownloadedBanners();

  static inline bool isJsonDownloaded = false;
  static inline bool isShowingBanner = false;
  MarketingBannersData marketingBannersData;
  int bannersDownloadReady = 0;
};

}  // namespace boats
