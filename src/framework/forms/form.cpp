/*
 * Carries a form through opening and closing. Activate stores the manager before the activation
 * hooks run, so they can already use it, and Deactivate answers only that same manager. Activation
 * and visibility are separate flags, and setting either to the value it has runs no hook.
 */
#include "framework/forms/form.h"

#include "framework/forms/form_manager.h"

namespace framework {

bool Form::HasFocus() const { return mManager && mManager->FocusForm() == this; }
bool Form::HasTop() const { return mManager && mManager->TopForm() == this; }

void Form::SetActivated(bool theActivated) {
  if (std::exchange(mActivated, theActivated) == theActivated) return;
  if (theActivated) {
    OnBeforeActivate();
    OnActivate();
  } else {
    OnDeactivate();
    OnAfterDeactivate();
  }
}

void Form::SetVisible(bool theVisible) {
  if (theVisible == Visible()) return;
  object.SetActive(theVisible);
  UpdateVisibility();
}

void Form::UpdateVisibility() {
  // The exchange stores the new flag and yields the old one, so a second call without a change
  // ends here.
  if (std::exchange(mVisible, Visible()) == Visible()) return;
  mVisible ? OnShow() : OnHide();
}

Form& Form::OnDeactivateAction(std::function<void()> theAction) {
  if (theAction) AfterDeactivate.Add(this, theAction);
  return *this;
}

void Form::Activate(engine::Handle<FormManager> theManager) {
  mManager = theManager;
  SetActivated(true);
}

void Form::Deactivate(engine::Handle<FormManager> theManager) {
  if (theManager == mManager) SetActivated(false);
}

void Form::DeactivateSelf() {
  if (mManager) mManager->Deactivate(object);
}

void Form::OnExpose() {
  StateComponent::OnExpose();
  mVisible = mActivated = false;
  mCanvas = object.Get<engine::Canvas>();
  mCanvasScaler = object.GetOrAdd<engine::CanvasScaler>();
}

void Form::OnDispose() {
  // A form disposed while still open leaves the stack first, which needs the manager handle that
  // is cleared below.
  if (mManager && mActivated) mManager->Deactivate(object);
  mCanvas = nullptr;
  mCanvasScaler = nullptr;
  mManager = nullptr;
  BeforeActivate.Clear();
  AfterDeactivate.Clear();
}

}  // namespace framework
