#pragma once

#include "common/prelude.h"
#include "engine/animation/animator.h"

// The small moving pieces of the main menu.
namespace boats {

class LogoController : public Component {
 public:
  static inline Handle<LogoController> instance;

  Curve curve;  // The ease of its entrance.

  // It leaves at once, whatever the delay.
  void SetActiveLogo(bool enable, float delay);

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
};

// Shows one of the menu's decorations.
class MenuItemController : public Component {
 public:
  std::vector<Object> Things;
  Handle<Animator> animator;

  void OnJumpMenuItem();

  void OnFirstFrame() override { GetRandomElement(Things).SetActive(true); }
};

// Sets a parameter of its object's animator at the first press.
class PlayButton : public Component {
 public:
  std::string parametr;

  void PressPlayButton();

 private:
  bool _isPressed = false;
};

}  // namespace boats
