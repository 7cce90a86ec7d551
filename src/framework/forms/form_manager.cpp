/*
 * Opens forms from the pool or from templates, keeps them in a list whose back is the top, and
 * closes them again. Opening runs through Allocate, which yields an object with the wanted
 * component, and then Push, which stacks it and runs its hooks. Deactivate takes the form off the
 * list, runs the closing hooks and hands the object to FreeFormObject. The canvases' sorting order
 * follows the list.
 */
#include "framework/forms/form_manager.h"

#include "framework/io/path_ex.h"

namespace framework {

using engine::Object;

namespace {

FormType TypeOf(Object theObject) {
  const auto form = theObject.Get<Form>();
  return form ? form->Type : FormType::Undefined;
}

}  // namespace

Object FormManager::Container() {
  if (!mContainer) {
    mContainer = Object::Create("UI");
    mContainer.KeepAcrossLoads();
  }
  return mContainer;
}

engine::Template FormManager::GetFormPrefab(const std::string& theName) {
  if (const auto cached = mPrefabs.find(theName); cached != mPrefabs.end()) return cached->second;
  const engine::Template prefab = engine::Resources::Load(PathEx::Combine2Fs(FormPath, theName));
  // A failed load is not stored, so the next call tries again.
  if (prefab) mPrefabs[theName] = prefab;
  return prefab;
}

std::string FormManager::TemplateOf(const std::string& theName) const {
  std::string resolved;
  return mPrefabResolver && mPrefabResolver(theName, resolved) ? resolved : theName;
}

Object FormManager::FindForm(const std::function<bool(Object)>& thePredicate) const {
  // Reverse iteration starts at the top, and empty handles are skipped before the predicate sees
  // them.
  const auto found =
      std::find_if(mForms.rbegin(), mForms.rend(), [&](Object form) { return form && thePredicate(form); });
  return found == mForms.rend() ? Object() : *found;
}

Object FormManager::TopNormalFormObject() const {
  return FindForm([](Object form) { return TypeOf(form) != FormType::Undefined; });
}

Object FormManager::TopDialogFormObject() const {
  return FindForm([](Object form) { return TypeOf(form) == FormType::Dialog; });
}

Object FormManager::Get(const std::string& theName) const {
  return FindForm([&](Object form) { return form.Name() == theName; });
}

bool FormManager::IsFormInCache(const std::string& theName) const {
  // An entry can outlast its object, so the handle is tested too.
  return mPool.contains(theName) && mPool.at(theName);
}

void FormManager::SetFocusObject(Object theObject) {
  if (mEventSystem) mEventSystem->selected = theObject && theObject.ActiveInHierarchy() ? theObject : Object();
}

Object FormManager::Allocate(const std::string& theName, const std::string& theTemplate, bool (*theFits)(Object)) {
  // Extracting removes the entry, so an open form is not also in the pool. An entry whose object
  // is gone falls through to the template.
  const auto pooled = mPool.extract(theName);
  const bool reused = pooled && pooled.mapped();
  const engine::Template prefab = reused ? engine::Template() : GetFormPrefab(theTemplate);
  if (!reused && !prefab) return {};

  Object formObject;
  {
    const engine::BuildScope scope;  // A copy that does not fit never wakes.
    formObject = reused ? pooled.mapped() : engine::Instantiate(prefab);
    if (!theFits(formObject)) formObject.DestroyNow();
    if (formObject && reused) formObject.SetActive(true);
  }
  // A pooled form was disposed when it closed and must be exposed again; a new one is exposed by
  // OnCreate.
  if (const auto form = ComponentOf<Form>(formObject); form && reused) form->Expose();
  return formObject;
}

bool FormManager::Push(const std::string& theName, Handle<Form> theForm, Form::EventHandler theBefore,
                       Form::EventHandler theAfter) {
  Form& form = *theForm;
  if (!form.Canvas()) {
    form.object.Destroy();
    return false;
  }
  // Read before the push, after which TopForm is the new form.
  const Handle<Form> previous = TopForm();
  // The size before the push is the new form's place: with two forms open, the third gets 2.
  form.Canvas()->sortingOrder = static_cast<int>(mForms.size());
  form.object.SetParent(Container());
  form.object.SetName(theName);
  mForms.push_back(form.object);

  form.BeforeActivate.Add(theBefore);
  form.AfterDeactivate.Add(theAfter);
  form.Activate(this);
  form.UpdateVisibility();
  if (previous) previous->LostTop();
  form.GotTop();
  ActivateEvent.Raise(*this, form);
  return true;
}

bool FormManager::Deactivate(Object theFormObject) {
  Form* form = ComponentOf<Form>(theFormObject).Get();
  // Removing it first makes TopForm the form below, and a repeated call for the same object ends
  // here, so the closing hooks do not run twice.
  if (!form || mForms.remove(theFormObject) == 0) return false;
  form->LostTop();
  if (TopForm()) TopForm()->GotTop();
  DeactivateEvent.Raise(*this, *form);

  // Asked before the form is hidden and freed, since disposing it clears the manager that HasFocus
  // needs.
  const bool hadFocus = form->HasFocus();
  form->SetVisible(false);
  form->Deactivate(this);
  if (hadFocus) {
    SetFocusObject({});
    for (const auto& canvas : engine::FindComponents<engine::Canvas>()) canvas->Arrange();
  }
  // A form that got here from its own OnDispose is already disposed, and its object must not enter
  // the pool.
  if (!form->Disposed()) FreeFormObject(theFormObject, form->AutoDestroy);
  ReorderForms();
  return true;
}

void FormManager::DeactivateAll() {
  while (!mForms.empty()) {
    if (!Deactivate(mForms.back())) mForms.pop_back();  // It has lost its form.
  }
}

bool FormManager::FreeFormObject(Object theFormObject, bool theDestroy) {
  const Handle<Form> form = ComponentOf<Form>(theFormObject);
  // The pool has one place for each name; when a live object holds it, this one is destroyed.
  if (theDestroy || !form || IsFormInCache(theFormObject.Name())) {
    theFormObject.Destroy();
    return theDestroy;
  }
  theFormObject.SetActive(false);
  form->Dispose();
  mPool[theFormObject.Name()] = theFormObject;
  return true;
}

void FormManager::ReorderForms() {
  // Closes gaps: when the middle of 0, 1 and 2 has closed, the others become 0 and 1.
  int order = 0;
  for (const Object& formObject : mForms) {
    const Handle<Form> form = ComponentOf<Form>(formObject);
    if (form && form->Canvas()) form->Canvas()->sortingOrder = order++;
  }
}

void FormManager::ClearPool() {
  mPrefabs.clear();
  // The exchange empties the pool before the loop, so code reached from Destroy cannot change what
  // is being iterated.
  for (const auto& entry : std::exchange(mPool, {})) entry.second.Destroy();
}

}  // namespace framework
