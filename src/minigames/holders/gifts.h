#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/tween/ease.h"

namespace boats {

// On a child of the box: the box rises and opens, once, and one of its toys grows out of it.
class GiftBoxOpen : public Component {
 public:
  std::vector<Template> _prefabs;
  Object _particles;
  Ease _move_Ease = Ease::Linear;
  Event<> _onGiftOpen;
  Object _parent;  // Where the gift goes; the scene's container of loose objects unless it is set.

  void OnCreate() override;

  void OpenGiftBox();

 private:
  void ShowGift();
  void ReleaseGift();

  Object _gift;
  bool _opened = false;
};

// A toy with another one inside, which it shoots up.
class GiftToyOpen : public Component {
 public:
  std::vector<Template> _prefabs;
  float _giftShootForce = 0;
  Event<> _onGiftOpen;

  void ShowGift();
  void DisableThisObject() { object.SetActive(false); }
};

}  // namespace boats
