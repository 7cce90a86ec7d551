#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/tween/tween.h"
#include "framework/common/ioc.h"
#include "framework/forms/form_manager.h"

namespace framework {

// A form that fades a backdrop in and slides its panel in and out. UI input is off while it moves.
class PopupForm : public Form {
 public:
  // Opens it with the form manager that IoC holds under "". None without one, or when the form is not a T.
  template <class T = PopupForm>
  static engine::Handle<T> Show(const std::string& theTypeName, EventHandler theBefore = {},
                                EventHandler theAfter = {}) {
    std::shared_ptr<FormManager> manager;
    if (!IoC::TryResolve(manager)) return {};
    return manager->Activate<PopupForm>(theTypeName, theBefore, theAfter).template As<T>();
  }

  engine::Handle<engine::CanvasGroup> _fadeScreen;
  engine::Handle<engine::RectTransform> _content;
  engine::AudioClip _popupSound;
  engine::Vec2 _hidePosition{0, -2048};
  engine::Vec2 _showPosition{0, 0};
  // When the panel has arrived.
  Handlers<EventHandler> PopupReadyEvent;

  engine::Handle<engine::EventSystem> EventSystem() const { return Manager() ? Manager()->EventSystem() : nullptr; }
  virtual void Show();
  // Closes the form when the panel is out.
  virtual void Hide();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  virtual void OnAppear();
  virtual void OnDisappear();

 private:
  void Slide(float theAlpha, engine::Vec2 thePosition, void (PopupForm::*theArrival)());
  void AllowInput(bool theAllowed) const;

  engine::Tween moveTweener;
  engine::Tween fadeTweener;
};

}  // namespace framework
