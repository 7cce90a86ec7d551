#pragma once

#include "analytics/event_params.h"
#include "common/prelude.h"
#include "engine/audio/audio_clip.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace boats {

class ParentGateNumbers;

// A modal panel that slides in over a dimmed scene. UI input is off while it moves, and world touch while it is open.
class BasePopup : public Component {
 public:
  Handle<CanvasGroup> fadeScreen;
  Handle<RectTransform> content;
  Handle<ParentGateNumbers> parentalGatePopup;
  bool canShowParentalGateBeforeShow = false;
  AudioClip popupSound;
  // Runs once, when the popup has next finished hiding.
  Action onClose;
  Vec3 hidePosition{0, -2048, 0};
  Vec3 showPosition{0};

  void Show();
  virtual void Show(Action onComplete);
  void Hide() { Hide(nullptr); }
  // `onComplete` does not run for a popup that is already hidden.
  virtual void Hide(Action onComplete);

  // Switches the drag-touch system and the boat's water push.
  static void SetTouchSystemState(bool value);

 protected:
  // Fills the content as it starts to slide in.
  virtual void OnShow() {}
  static void SendEvent(const std::string& eventName, const EventParams& eventParams = {});

 private:
  void SlideIn(Action onComplete);
  void BeginMove();
  void OnShown(Action onComplete);
  void OnHidden(Action onComplete);

  Handle<EventSystem> eventSystem;
  Tween moveTweener;
  Tween fadeTweener;
};

class ExitPopup : public BasePopup {
 public:
  void Quit();
};

}  // namespace boats
