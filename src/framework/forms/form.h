#pragma once

#include "engine/ui/canvas.h"
#include "framework/common/handlers.h"
#include "framework/forms/state_component.h"

namespace framework {

class FormManager;

enum class FormType { Undefined, Basic, Dialog };

// One screen of a FormManager's stack. Its object carries a canvas.
class Form : public StateComponent {
 public:
  using EventHandler = engine::Callback<Form&>;

  FormType Type = FormType::Undefined;
  // Destroy the object when the form closes, in place of pooling it.
  bool AutoDestroy = false;
  // Each is raised once and then dropped.
  Handlers<EventHandler> BeforeActivate;
  Handlers<EventHandler> AfterDeactivate;

  engine::Handle<FormManager> Manager() const { return mManager; }
  engine::Handle<engine::Canvas> Canvas() const { return mCanvas; }
  engine::Handle<engine::CanvasScaler> CanvasScaler() const { return mCanvasScaler; }
  engine::Handle<engine::RectTransform> RectTransform() const { return object.Get<engine::RectTransform>(); }
  bool HasFocus() const;
  bool HasTop() const;

  bool Activated() const { return mActivated; }
  void SetActivated(bool theActivated);
  bool Visible() const { return object.ActiveSelf(); }
  void SetVisible(bool theVisible);
  // Tells OnShow or OnHide of a change in the object's active flag.
  void UpdateVisibility();

  Form& OnDeactivateAction(std::function<void()> theAction);
  void Activate(engine::Handle<FormManager> theManager);
  // Only for its own manager.
  void Deactivate(engine::Handle<FormManager> theManager);
  virtual void DeactivateSelf();

  virtual void GotTop() {}
  virtual void LostTop() {}

 protected:
  void OnExpose() override;
  void OnDispose() override;
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  virtual void OnBeforeActivate() { BeforeActivate.RaiseOnce(*this); }
  virtual void OnAfterDeactivate() { AfterDeactivate.RaiseOnce(*this); }
  virtual void OnShow() {}
  virtual void OnHide() {}

 private:
  engine::Handle<FormManager> mManager;
  engine::Handle<engine::Canvas> mCanvas;
  engine::Handle<engine::CanvasScaler> mCanvasScaler;
  bool mVisible = false;
  bool mActivated = false;
};

}  // namespace framework
