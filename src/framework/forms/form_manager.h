#pragma once

#include <list>
#include <map>

#include "engine/scene/template.h"
#include "engine/ui/event_system.h"
#include "framework/forms/form.h"

namespace framework {

// A stack of forms, made from templates by name and pooled when they close. They outlast scene loads.
class FormManager : public engine::Lifetime {
 public:
  using Object = engine::Object;
  template <class T>
  using Handle = engine::Handle<T>;
  using FormEventHandler = engine::Callback<FormManager&, Form&>;
  // Maps a form's name to a template's; false leaves it to the form's own name.
  using FormPrefabResolver = std::function<bool(const std::string& theName, std::string& theTemplate)>;

  explicit FormManager(Handle<engine::EventSystem> theEventSystem) : mEventSystem(theEventSystem) {}

  std::string FormPath = "Prefabs/UI/";
  Handlers<FormEventHandler> ActivateEvent;
  Handlers<FormEventHandler> DeactivateEvent;

  Object Container();
  Handle<engine::EventSystem> EventSystem() const { return mEventSystem; }
  void SetPrefabResolver(FormPrefabResolver theResolver) { mPrefabResolver = std::move(theResolver); }
  engine::Template GetFormPrefab(const std::string& theName);

  // These search from the top down. A normal form is a basic one or a dialog.
  Object FindForm(const std::function<bool(Object)>& thePredicate) const;
  Object TopFormObject() const { return mForms.empty() ? Object() : mForms.back(); }
  Object TopNormalFormObject() const;
  Object TopDialogFormObject() const;
  Handle<Form> TopForm() const { return ComponentOf<Form>(TopFormObject()); }
  Handle<Form> TopNormalForm() const { return ComponentOf<Form>(TopNormalFormObject()); }
  Handle<Form> TopDialogForm() const { return ComponentOf<Form>(TopDialogFormObject()); }

  Object FocusObject() const { return mEventSystem ? mEventSystem->selected : Object(); }
  // An inactive object clears the selection.
  void SetFocusObject(Object theObject);
  Handle<Form> FocusForm() const { return FocusObject() ? FocusObject().GetInParent<Form>() : nullptr; }

  bool Contains(const std::string& theName) const { return bool(Get(theName)); }
  bool IsFormInCache(const std::string& theName) const;
  Object Get(const std::string& theName) const;
  template <class T>
  Handle<T> Get(const std::string& theName) const {
    return ComponentOf<T>(Get(theName));
  }
  // From the bottom up.
  template <class T>
  Handle<T> Get() const {
    const auto found = std::ranges::find_if(mForms, Has<T>);
    return found == mForms.end() ? nullptr : ComponentOf<T>(*found);
  }

  // None when a form of that name is open, or its template is missing or lacks a T or a canvas.
  template <class T = Form>
  Handle<T> Activate(const std::string& theName, Form::EventHandler theBefore = {}, Form::EventHandler theAfter = {}) {
    return Activate<T>(theName, TemplateOf(theName), theBefore, theAfter);
  }
  template <class T = Form>
  Handle<T> Activate(const std::string& theName, const std::string& theTemplate, Form::EventHandler theBefore = {},
                     Form::EventHandler theAfter = {}) {
    if (Contains(theName)) return {};
    const Handle<T> form = ComponentOf<T>(AllocateFormObject<T>(theName, theTemplate));
    return form && Push(theName, form, theBefore, theAfter) ? form : nullptr;
  }
  // False for what is not on the stack.
  bool Deactivate(Object theFormObject);
  bool Deactivate(const std::string& theName) { return Deactivate(Get(theName)); }
  void DeactivateAll();
  void ReorderForms();

  template <class T>
  Object AllocateFormObject(const std::string& theName, const std::string& theTemplate) {
    return Allocate(theName, theTemplate, Has<T>);
  }
  // False when it was to be pooled but had to be destroyed.
  bool FreeFormObject(Object theFormObject, bool theDestroy);
  void ClearPool();
  void Update(float /*theDelta*/) {}

 private:
  template <class T>
  static Handle<T> ComponentOf(Object theObject) {
    return theObject ? theObject.Get<T>() : nullptr;
  }
  template <class T>
  static bool Has(Object theObject) {
    return bool(ComponentOf<T>(theObject));
  }

  std::string TemplateOf(const std::string& theName) const;
  Object Allocate(const std::string& theName, const std::string& theTemplate, bool (*theFits)(Object));
  bool Push(const std::string& theName, Handle<Form> theForm, Form::EventHandler theBefore,
            Form::EventHandler theAfter);

  Object mContainer;
  FormPrefabResolver mPrefabResolver;
  std::map<std::string, engine::Template> mPrefabs;
  std::list<Object> mForms;
  std::map<std::string, Object> mPool;
  Handle<engine::EventSystem> mEventSystem;
};

}  // namespace framework
