#pragma once

#include "common/prelude.h"

namespace engine {
class Image;
}

namespace boats {

// What others need to find in the ride's scene, and the rule for free stickers.
class BoatSceneController : public Component {
 public:
  static inline Handle<BoatSceneController> instance;

  // The home of loose objects that have no other.
  Object bouyContainer;
  Object topCollider;
  std::vector<Object> seahorses;
  std::vector<Object> fishes;
  Handle<Image> _homeBtn;
  std::vector<Template> _freeStickers;

  // The first comes at the first finish, the others after four roads each. A yes starts the count anew.
  bool CanGiveFreeSticker();
  // The one earned last.
  Template GetFreeSticker() const;
  void EnableHomeButton();

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
};

}  // namespace boats
