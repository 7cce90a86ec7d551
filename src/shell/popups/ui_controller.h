#pragma once

#include "common/prelude.h"
#include "engine/audio/audio_clip.h"

namespace boats {

class BasePopup;
class ExitPopup;
class ForParentsPopup;
class ParentGateNumbers;
class RatePopup;

// The scene's stack of open popups, its standard popups and its click sound.
class UIController : public Component {
 public:
  static inline Handle<UIController> instance;
  // Before a popup is pushed.
  static inline Event<> onPopupAdded;
  static inline Event<> onAllPopupsRemoved;

  Handle<ParentGateNumbers> parentGateNumber;
  Handle<RatePopup> ratePopup;
  Handle<BasePopup> connectionPopup;
  Handle<ExitPopup> exitPopup;
  Handle<ForParentsPopup> forParentsPopup;
  AudioClip clickSound;

  // A popup is on the stack at most once: adding it again moves it to the top.
  static void AddPopup(Handle<BasePopup> popup);
  static void RemovePopup(Handle<BasePopup> popup);
  static bool HasOpenPopup() { return instance && !instance->popupsAtScene.empty(); }
  // Hides the top popup; false when none is open.
  static bool HideActive();

  static void PlayClickSound();
  void PlayClick() { PlayClickSound(); }

  void OnCreate() override;

 private:
  std::vector<Handle<BasePopup>> popupsAtScene;
};

}  // namespace boats
