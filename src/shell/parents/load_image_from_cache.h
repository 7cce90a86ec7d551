#pragma once

#include <filesystem>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/popups/parent_gate_numbers.h"

namespace boats {

// Shows a stored banner, whose link opens behind the parental gate and the connection probe.
class LoadImageFromCache : public Component {
 public:
  // None when there is no such picture.
  static Texture LoadImage(const std::filesystem::path& path);

  Handle<RawImage> rawImage;
  // The picture and its frame. The frame's object is off until there is a banner.
  Handle<Button> image;
  Handle<Button> banner;
  // The picture is scaled to fit this.
  Vec2 room{500, 300};
  Handle<ParentGateNumbers> parentalGate;
  Handle<BasePopup> connectionAlertPopup;

  void ShowBanner(int bannerIndex);
  void TaponAds_SendEvent() const;

 private:
  void ShowPicture(Texture picture);
  void OnClick(const std::string& link);

  std::string _bannerName;
  bool _subscribed = false;
};

}  // namespace boats
