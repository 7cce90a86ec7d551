/*
 * Reads a stored banner picture, decodes it over several frames and puts it on screen with its
 * link. ShowBanner picks the slot and starts the routine; LoadAndShow turns the frame on only when
 * picture, link and image are all there. A click then passes a quick connection test, the parental
 * gate and the probe, in that order, before the link opens.
 */
#include "shell/parents/load_image_from_cache.h"

#include "analytics/analytics_manager.h"
#include "common/misc.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/render/untrusted/picture_decoding.h"
#include "shell/parents/banner_loader.h"
#include "shell/parents/outward_links.h"
#include "shell/popups/ui_controller.h"

namespace boats {

Bytes LoadImageFromCache::ReadPicture(const std::filesystem::path& path) {
  std::error_code error;
  // A read that yields nothing also becomes empty bytes, so the caller has one case to handle.
  return path.empty() ? Bytes() : ReadWholeFile(path, kLargestPicture, error).value_or(Bytes());
}

void LoadImageFromCache::ShowBanner(int bannerIndex) {
  if (bannerIndex < 0 || bannerIndex >= std::ssize(BannerLoader::banners)) return;
  const BannerLoader::Banner slot = BannerLoader::banners[bannerIndex];
  // An address ending in "/ads/fish.v2.png" gives the file "fish.v2.png" and the name "fish".
  // Without a slash, npos + 1 wraps to 0 and the whole string is kept.
  const std::string file = slot.urlToImage.substr(slot.urlToImage.rfind('/') + 1);
  _bannerName = file.substr(0, file.find('.'));
  StopRoutine(_showing);
  _showing = StartRoutine(LoadAndShow(slot.localImagePath, slot.linkUrl));
}

// A stored picture is read back with the same care as one that has just come, since anyone may have changed it.
Routine LoadImageFromCache::LoadAndShow(std::filesystem::path picturePath, std::string link) {
  PictureDecoding decoding(ReadPicture(picturePath));
  while (!decoding.IsDone()) co_await NextFrame();
  const Texture picture = decoding.Picture();
  const char* const missing = !picture ? "No Image" : link.empty() ? "No Banner URL" : !rawImage ? "No rawImage" : "";
  if (*missing) {
    Log::Info("{}", missing);
    co_return;
  }
  picture.SetName("LoadImageFromCache_texture");
  ShowPicture(picture);
  // The handlers go on at the first successful showing only; adding them again would make one
  // click count twice.
  if (!std::exchange(_subscribed, true)) {
    for (const auto& button : {image, banner}) {
      button->onClick.Add(this, &LoadImageFromCache::OnClick, link);
      button->onClick.Add(this, &LoadImageFromCache::TaponAds_SendEvent);
    }
  }
  banner->object.SetActive(true);
}

void LoadImageFromCache::ShowPicture(Texture picture) {
  const Vec2 size(picture.Width(), picture.Height());
  rawImage->texture = picture;
  rawImage->object.Get<RectTransform>()->SetSize(size);
  // The smaller ratio keeps the whole picture inside the room: 1000 by 400 in 500 by 300 gives
  // min(0.5, 0.75), so it shows as 500 by 200.
  rawImage->object.SetLocalScale(std::min(room.x / size.x, room.y / size.y));
}

void LoadImageFromCache::OnClick(const std::string& link) {
  UIController::PlayClickSound();
  if (!Misc::InternetAvailable()) return connectionAlertPopup->Show();
  parentalGate->Show({this, [=, this] { WhenConnected({this, &Platform::OpenUrl, link}, connectionAlertPopup); }});
}

void LoadImageFromCache::TaponAds_SendEvent() const { AnalyticsManager::Send("tapon_ads", {{"name", _bannerName}}); }

}  // namespace boats
