#pragma once

#include <filesystem>

#include "engine/platform/files.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/popups/parent_gate_numbers.h"

namespace boats {

// Shows a stored banner, whose link opens behind the parental gate and the connection probe.
class LoadImageFromCache : public Component {
 public:
  // The longest picture file that is fetched or read back.
  static constexpr std::size_t kLargestPicture = 4 << 20;

  // The bytes of a stored picture, which are empty when there is none.
  static Bytes ReadPicture(const std::filesystem::path& path);

  Handle<RawImage> rawImage;
  // The picture and its frame. The frame's object is off until there is a banner.
  Handle<Button> image;
  Handle<Button> banner;
  // The picture is scaled to fit this.
  Vec2 room{500, 300};
  Handle<ParentGateNumbers> parentalGate;
  Handle<BasePopup> connectionAlertPopup;

  // The picture is decoded off the main thread, so it shows some frames later; a later call replaces an earlier one.
  void ShowBanner(int bannerIndex);
  void TaponAds_SendEvent() const;

 private:
  Routine LoadAndShow(std::filesystem::path picturePath, std::string link);
  void ShowPicture(Texture picture);
  void OnClick(const std::string& link);

  std::string _bannerName;
  bool _subscribed = false;
  RoutineId _showing;
};

}  // namespace boats
