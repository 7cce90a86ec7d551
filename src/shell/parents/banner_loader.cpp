/*
 * Fetches a list of banners and then their pictures, and has one chosen at random shown. Refresh
 * starts LoadJson until a list has been accepted; from then on it retries missing pictures and
 * picks among the finished ones. Each download works on its own slot in `banners`, and the first
 * show waits until CountDownloadedBanners has been called once per slot.
 */
#include "shell/parents/banner_loader.h"

#include "common/misc.h"
#include "engine/net/http.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/render/untrusted/picture_decoding.h"
#include "shell/parents/load_image_from_cache.h"

namespace boats {
namespace {

// 262,144 bytes, or 256 KiB.
constexpr std::size_t kLargestList = 256 << 10;
constexpr int kNarrowestPicture = 4;

}  // namespace

void BannerLoader::OnCreate() {
  if (!instance) instance = this;
}

void BannerLoader::Refresh() {
  if (isJsonDownloaded) {
    DownloadMissedBanners();
    // Does not wait for the retries just started; with no picture finished yet the index is -1.
    currentBanner = GetBannerIndex();
    banner->ShowBanner(currentBanner);
  } else if (Misc::InternetAvailable()) {
    StartRoutine(LoadJson());
  }
}

Routine BannerLoader::LoadJson() {
  HttpRequest request(remoteJsonPath);
  request.maxReplyBytes = kLargestList;
  request.timeout = requestTimeOut;
  request.Send();
  while (!request.IsDone()) co_await NextFrame();

  const auto list = request.Failed() ? std::nullopt : MarketingBannersData::Parse(request.Body());
  // Refresh may have started several of these before the first list arrived. Only one may fill the
  // slots, since running downloads refer to them by index.
  if (!list || isJsonDownloaded) co_return;
  marketingBannersData = *list;
  banners.assign(list->marketingBannersLocolized.size(), Banner());
  isJsonDownloaded = true;
  InitFromJson();
}

void BannerLoader::InitFromJson() {
  int slot = 0;
  for (const MarketingBannersLocolized& group : marketingBannersData.marketingBannersLocolized) {
    if (group.bannersLocalized.empty()) continue;
    // Only the first variant of a group is used, whatever its language.
    const auto& entry = group.bannersLocalized.front();
    // A refused link is left blank and does not cost the banner its picture, whose address is
    // checked separately before the download.
    banners[slot] = {.localImagePath = MakePathForBanner(slot),
                     .urlToImage = entry.imagePath,
                     .linkUrl = IsWebAddress(entry.url) ? entry.url : ""};
    StartRoutine(DownloadAndSave(slot++, {this, &BannerLoader::CountDownloadedBanners}));
  }
}

// The picture is checked by decoding it off the main thread, since it may be made to take memory and time. It is kept
// without waiting for the disk, since a picture lost in a power cut is fetched again.
Routine BannerLoader::DownloadAndSave(int bannerIndex, Action onComplete) {
  if (!IsWebAddress(banners[bannerIndex].urlToImage)) co_return;
  auto request = std::make_unique<HttpRequest>(banners[bannerIndex].urlToImage);
  request->maxReplyBytes = LoadImageFromCache::kLargestPicture;
  request->timeout = requestTimeOut;
  request->Send();
  while (!request->IsDone()) co_await NextFrame();
  if (request->Failed()) {
    Log::Info("{}", request->Error());
    co_return;
  }

  PictureDecoding decoding(Bytes(request->Body().begin(), request->Body().end()));
  // The decoding has its own copy of the bytes, so the reply need not take up memory while it
  // runs.
  request.reset();
  while (!decoding.IsDone()) co_await NextFrame();
  const Texture picture = decoding.Picture();
  // A picture three pixels wide is refused, one of four is accepted.
  if (!picture || picture.Width() < kNarrowestPicture) {
    Log::Info("Banner {} has no picture that can be shown", bannerIndex);
  } else if (!ReplaceFile(banners[bannerIndex].localImagePath, decoding.TakeBytes(), Durability::kCache)) {
    // Reached only when the file was replaced without an error. A slot that stays unmarked is
    // tried again by DownloadMissedBanners.
    banners[bannerIndex].isDownloaded = true;
    onComplete();
  }
}

void BannerLoader::CountDownloadedBanners() {
  const int slots = static_cast<int>(banners.size());
  // With three slots, the first two calls return here and the third goes on to show a banner. The
  // exchange sets the flag at the same time, so this happens once.
  if (++bannersDownloadReady < slots || std::exchange(isShowingBanner, true)) return;
  currentBanner = Random::Range(0, slots);
  banner->ShowBanner(currentBanner);
}

void BannerLoader::DownloadMissedBanners() {
  for (int slot = 0; slot < std::ssize(banners); ++slot) {
    if (!banners[slot].isDownloaded) StartRoutine(DownloadAndSave(slot, nullptr));
  }
}

int BannerLoader::GetBannerIndex() {
  std::vector<int> downloaded;
  for (int slot = 0; slot < std::ssize(banners); ++slot) {
    if (banners[slot].isDownloaded) downloaded.push_back(slot);
  }
  return downloaded.empty() ? -1 : GetRandomElement(downloaded);
}

std::filesystem::path BannerLoader::MakePathForBanner(int bannerIndex) {
  // The name depends on the slot alone, so a new picture for slot 2 replaces the old banner_2.png.
  return Platform::persistentDataPath / fmt::format("banner_{}.png", bannerIndex);
}

}  // namespace boats
