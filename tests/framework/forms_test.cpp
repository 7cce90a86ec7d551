/*
 * Checks how the form manager opens, stacks, closes and pools forms, how popups slide, and how the
 * IoC registry finds objects. Small factories registered as prefabs build the forms, and
 * TellingForm appends each of its callbacks to the shared string `heard`, so that one comparison
 * covers both which callbacks ran and their order across forms. Popup tests also need the manager
 * in the IoC singleton, which the Forms fixture clears afterwards.
 */
#include <gtest/gtest.h>

#include "framework/forms/popup_form.h"
#include "support/stage.h"

namespace framework {
namespace {

using engine::Object;
using engine::Unowned;

// Global because the forms are built by plain functions that know nothing of the fixture. It
// outlives a test, so the fixture clears it first.
std::string heard;
std::string TakeHeard() { return std::exchange(heard, ""); }

struct TellingForm : Form {
  void OnActivate() override { Tell("activate"); }
  void OnDeactivate() override { Tell("deactivate"); }
  void OnShow() override { Tell("show"); }
  void OnHide() override { Tell("hide"); }
  void GotTop() override { Tell("top"); }
  void LostTop() override { Tell("under"); }
  void OnUpdateState() override { Tell("state"); }
  void Tell(const char* what) const { heard += object.Name() + ":" + what + " "; }
};

Object MakePage() {
  const Object page = engine::AddCanvas("Page")->object;
  page.Add<TellingForm>()->Type = FormType::Basic;
  return page;
}

Object MakePopup() {
  const Object root = engine::AddCanvas("Popup")->object;
  const auto popup = root.Add<PopupForm>();
  popup->_fadeScreen = root.Add<engine::CanvasGroup>();
  popup->_content = engine::AddRect(root, "Panel", {400, 300});
  return root;
}

// The input is declared before the manager because the manager is built from it. The resolver sets
// "Page" for whatever name it is asked about, but reports success only for names of one letter:
// "a" opens a Page, "unknown" nothing.
struct Forms : testing::Test {
  Forms() {
    heard.clear();
    engine::Resources::Add("Prefabs/UI", {"Page", MakePage});
    engine::Resources::Add("Prefabs/UI", {"Popup", MakePopup});
    manager->SetPrefabResolver(
        [](const std::string& name, std::string& found) { return found = "Page", name.size() == 1; });
  }
  // The singleton outlives the test, and a manager left in it would be found by the next one.
  ~Forms() override { IoC::Singleton().Clear(); }

  boats::Stage stage;
  engine::Handle<engine::EventSystem> input = Object::Create("Input").Add<engine::EventSystem>();
  std::shared_ptr<FormManager> manager = std::make_shared<FormManager>(input);
};

TEST_F(Forms, TheStackHandsOverTheTopAndKeepsItsCanvasesInOrder) {
  const auto a = manager->Activate("a");
  EXPECT_EQ(TakeHeard(), "a:activate a:show a:top ");
  const auto b =
      manager->Activate("b", {Unowned(), [] { heard += "before "; }}, {Unowned(), [] { heard += "after "; }});
  // The old top hears that it is covered only after the new form is shown, and before the new one
  // hears that it is on top.
  EXPECT_EQ(TakeHeard(), "before b:activate b:show a:under b:top ");
  // Refused in turn: a name that is already open, a name without a prefab, and a Page that has no
  // PopupForm. None of them may leave a word in `heard`, as the next comparison shows.
  EXPECT_FALSE(manager->Activate("b") || manager->Activate("unknown") || manager->Activate<PopupForm>("c"));

  manager->SetFocusObject(b->object.AddChild("field"));
  // The focused object is a child of b, which is enough for b to have the focus. The sorting order
  // is the place in the stack, so b is 1 above a at 0.
  EXPECT_TRUE(b->HasFocus() && b->HasTop() && b->Canvas()->sortingOrder == 1);
  b->DeactivateSelf();
  EXPECT_EQ(TakeHeard(), "b:under a:top b:hide b:deactivate after ");
  EXPECT_FALSE(manager->Deactivate(b->object) || manager->FocusObject());

  const auto c = manager->Activate("c");
  // Destroyed behind the manager's back, the form must still leave the stack: c moves down from 1
  // to 0.
  a->object.DestroyNow();
  EXPECT_EQ(c->Canvas()->sortingOrder, 0);
  EXPECT_FALSE(manager->Contains("a") || manager->IsFormInCache("a"));
}

TEST_F(Forms, SearchesGoByKindAndThePoolKeepsOneOfAName) {
  const auto dialog = manager->Activate<TellingForm>("dialog", "Page");
  // The factory made it Basic. The stack is now dialog, basic, popup from the bottom up, and each
  // search below must pass over the kinds it is not asked for.
  dialog->Type = FormType::Dialog;
  const auto basic = manager->Activate<TellingForm>("b");
  const auto popup = manager->Activate<PopupForm>("Popup");
  EXPECT_TRUE(popup->HasTop() && manager->TopNormalForm() == basic && manager->TopDialogForm() == dialog);
  EXPECT_TRUE(manager->Get<TellingForm>() == dialog && manager->Get<TellingForm>("b") == basic);
  EXPECT_FALSE(manager->Get<PopupForm>("b"));

  // It is opened again while it closes, so that two come back under one name.
  basic->OnDeactivateAction([&] { manager->Activate("b"); }).DeactivateSelf();
  const Object twin = manager->Get("b");
  EXPECT_TRUE(manager->Deactivate("b"));
  stage.Frames();
  // The pool already holds `basic` under "b", so the twin that closes later is destroyed instead
  // of joining it.
  EXPECT_TRUE(basic && !twin);
  EXPECT_FALSE(manager->Activate<PopupForm>("b") || basic) << "a pooled form of another type is destroyed";
}

TEST_F(Forms, AClosedFormIsReusedFreshUnlessItDestroysItself) {
  const auto form = manager->Activate("a", Form::EventHandler(), {Unowned(), [] { heard += "after "; }});
  manager->DeactivateAll();
  EXPECT_TRUE(form->Disposed() && manager->IsFormInCache("a"));
  // A request made while the form is closed must not reach its next use: the frame after it opens
  // again hears nothing.
  form->InvalidateState();
  EXPECT_EQ(manager->Activate("a"), form);
  heard.clear();
  stage.Frames();
  EXPECT_EQ(heard, "");
  form->InvalidateState();
  // Two requests before a frame give a single "state".
  form->InvalidateState();
  stage.Frames(2);
  form->AutoDestroy = true;
  manager->Deactivate("a");
  stage.Frames();
  // No "after" at the end: the handler given at the first opening does not survive the reuse.
  EXPECT_EQ(heard, "a:state a:under a:hide a:deactivate ");
  EXPECT_FALSE(form);
}

TEST_F(Forms, APopupSlidesWithInputOffAndAlwaysSwitchesItBackOn) {
  // Show looks for the manager in the IoC singleton, so before it is added, and again after it is
  // removed, nothing opens.
  EXPECT_FALSE(PopupForm::Show("Popup"));
  EXPECT_TRUE(IoC::AddInstance(manager));
  EXPECT_FALSE(IoC::AddInstance(std::make_shared<FormManager>(input)));

  const auto popup = PopupForm::Show("Popup");
  popup->PopupReadyEvent.Add(Unowned(), [] { heard += "ready"; });
  stage.Wait(0.35f);
  // At 0.35 s the fade is complete but the panel still slides, so input stays off and the ready
  // event waits; by 0.45 s both are done.
  EXPECT_TRUE(!input->Enabled() && heard.empty() && popup->_fadeScreen->alpha == 1);
  stage.Wait(0.1f);
  EXPECT_TRUE(input->Enabled() && heard == "ready");
  EXPECT_EQ(popup->_content->object.LocalPosition().y, 0);
  popup->Hide();
  stage.Wait(0.45f);
  EXPECT_TRUE(input->Enabled() && !manager->TopForm());

  // Closed in the middle of its slide, the popup must give the input back at once, with no frame
  // in between.
  PopupForm::Show("Popup")->DeactivateSelf();
  EXPECT_TRUE(input->Enabled());

  struct OtherPopup : PopupForm {};
  // The caller gets nothing because the form is no OtherPopup, yet the form is open, as the
  // Deactivate that follows shows.
  EXPECT_FALSE(PopupForm::Show<OtherPopup>("Popup"));
  EXPECT_TRUE(manager->Deactivate("Popup") && IoC::RemoveInstance(manager));
  EXPECT_FALSE(PopupForm::Show("Popup"));
}

TEST(IoC, AnObjectIsFoundOnlyUnderItsRunTimeTypeAndName) {
  struct Hull {
    virtual ~Hull() = default;
  };
  struct Rigging {
    virtual ~Rigging() = default;
  };
  struct Yacht : Hull, Rigging {};
  IoC registry;
  const auto yacht = std::make_shared<Yacht>();
  // Rigging is the second base, so this pointer differs in address from the Yacht itself. The
  // registry must file it as a Yacht and hand back the whole object.
  std::shared_ptr<Rigging> rigging = yacht;
  std::shared_ptr<Yacht> found;
  EXPECT_TRUE(registry.Add(rigging, "a") && registry.Add(std::make_shared<int>(1), "a"));
  // Refused: the declared type instead of the run-time one, another name, and an empty pointer.
  EXPECT_FALSE(registry.TryGet(rigging, "a") || registry.TryGet(found, "b") || registry.Add(found, "b"));
  EXPECT_TRUE(registry.TryGet(found, "a") && found == yacht);
}

}  // namespace
}  // namespace framework
