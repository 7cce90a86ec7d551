#include "shell/parents/load_image_from_cache.h"

#include "analytics/analytics_manager.h"
#include "common/misc.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "shell/parents/banner_loader.h"
#include "shell/parents/outward_links.h"
#include "shell/popups/ui_controller.h"

namespace boats {

Texture LoadImageFromCache::LoadImage(const std::filesystem::path& path) {
  const Texture picture = Texture::Decode(ReadWholeFile(path).value_or(Bytes()));
  if (picture) picture.SetName("LoadImageFromCache_texture");
  return picture;
}

void LoadImageFromCache::ShowBanner(int bannerIndex) {
  if (bannerIndex < 0 || bannerIndex >= std::ssize(BannerLoader::banners)) return;
  const BannerLoader::Banner slot = BannerLoader::banners[bannerIndex];
  const std::string file = slot.urlToImage.substr(slot.urlToImage.rfind('/') + 1);
  _bannerName = file.substr(0, file.find('.'));

  const Texture picture = LoadImage(slot.localImagePath);
  if (!picture) return Log::Info("No Image");
  if (slot.linkUrl.empty()) return Log::Info("No Banner URL");
  if (!rawImage) return Log::Info("No rawImage");
  ShowPicture(picture);
  if (!std::exchange(_subscribed, true)) {
    for (const auto& button : {image, banner}) {
      button->onClick.Add(this, &LoadImageFromCache::OnClick, slot.linkUrl);
      button->onClick.Add(this, &LoadImageFromCache::TaponAds_SendEvent);
    }
  }
  banner->object.SetActive(true);
}

void LoadImageFromCache::ShowPicture(Texture picture) {
  const Vec2 size(picture.Width(), picture.Height());
  rawImage->texture = picture;
  rawImage->object.Get<RectTransform>()->SetSize(size);
  rawImage->object.SetLocalScale(std::min(room.x / size.x, room.y / size.y));
}

void LoadImageFromCache::OnClick(const std::string& link) {
  UIController::PlayClickSound();
  if (!Misc::InternetAvailable()) return connectionAlertPopup->Show();
  parentalGate->Show({this, [=, this] { WhenConnected({this, &Platform::OpenUrl, link}, connectionAlertPopup); }});
}

void LoadImageFromCache::TaponAds_SendEvent() const { AnalyticsManager::Send("tapon_ads", {{"name", _bannerName}}); }

}  // namespace boats
