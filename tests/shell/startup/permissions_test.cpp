/*
 * Runs the permission resolver against a phone that follows a script, and checks which dialogs
 * appear, in what order, and whether the game goes on or quits. Each request or dialog takes the
 * focus for a set number of frames; Tick, called after each frame, moves the wall clock and at the
 * end hands the focus back. Requests, dialog titles and the visit to the settings are written to
 * seen in the order they happen.
 */
#include <gmock/gmock.h>

#include "engine/platform/android_bridge.h"
#include "engine/platform/wall_clock.h"
#include "shell/startup/android_permissions_resolver.h"
#include "support/stage.h"

namespace boats {
namespace {

using testing::ElementsAre;

// A phone whose user gives scripted answers. Every dialog takes the focus while it shows.
struct Phone : AndroidBridge {
  // Refuse and RefuseUnasked both end without the permission. On this phone they differ only in
  // time: 180 frames, about 3 seconds, against 3 frames, about 50 milliseconds.
  enum class Answer { Allow, Refuse, RefuseUnasked };

  JavaObject New(const std::string&, const JavaArguments&) override { return {1}; }
  JavaObject CurrentActivity() override { return {2}; }
  JavaValue CallStatic(const std::string&, const std::string&, const JavaArguments&) override { return true; }
  bool HasPermission(const std::string&) override { return granted; }

  JavaObject NewListener(const std::string&, std::function<void(const std::string&)> onCall) override {
    button = std::move(onCall);
    return {3};
  }

  JavaValue Call(JavaObject, const std::string& method, const JavaArguments& arguments) override {
    if (method == "setTitle") seen.push_back(JavaCast<std::string>(arguments.at(0)));
    if (method == "startActivity") seen.push_back("settings");
    // The listener must have been made before this, since calling an empty std::function throws.
    if (method == "show") TakeFocus(120, [this] { button("onClick"); });
    return JavaObject{4};
  }

  void RequestPermission(const std::string& permission) override {
    seen.push_back(permission);
    // Throws when the resolver asks more often than the script has answers.
    const Answer answer = answers.at(asked++);
    TakeFocus(answer == Answer::RefuseUnasked ? 3 : 180, [=, this] { granted = answer == Answer::Allow; });
  }

  // The game stands still under a system dialog, but the wall clock does not.
  void TakeFocus(int frames, std::function<void()> then) {
    App::ReportFocus(false);
    App::ReportPause(true);
    framesLeft = frames;
    onReturn = std::move(then);
  }

  void Tick() {
    *WallClock::frozenAt += std::chrono::microseconds(16667);
    // Idle frames take the counter below zero, where it does not meet this check until TakeFocus
    // sets it again.
    if (--framesLeft != 0) return;
    // The outcome has to be in place before the game resumes, since the resolver may look at the
    // permission as soon as it does.
    onReturn();
    App::ReportPause(false);
    App::ReportFocus(true);
  }

  std::vector<Answer> answers;
  std::vector<std::string> seen;
  std::size_t asked = 0;
  bool granted = false;
  int framesLeft = 0;
  std::function<void(const std::string&)> button;
  std::function<void()> onReturn;
};

struct Permissions : testing::Test {
  Permissions() {
    WallClock::frozenAt = WallClock::Now();
    AndroidBridge::Install(phone);
    stage.afterFrame = [this] { phone->Tick(); };
  }
  ~Permissions() override {
    // The clock and the bridge are static and would otherwise carry over into later tests.
    WallClock::frozenAt.reset();
    AndroidBridge::Install(nullptr);
  }

  static void BuildStart() {
    const auto resolver = Object::Create("Permissions").Add<AndroidPermissionsResolver>();
    // Requested but not marked critical: no test here expects to see it asked for.
    resolver->cameraPermission = {.permissionID = "optional", .request = true};
    resolver->microphonePermission = {.permissionID = "microphone",
                                      .request = true,
                                      .isCritical = true,
                                      .titleTerm = "no_connection",
                                      .askTitleTerm = "untranslated"};
  }

  std::shared_ptr<Phone> phone = std::make_shared<Phone>();
  Stage stage{{.scenes = {{"Start", BuildStart}, {"Next", [] {}}}}};
};

TEST_F(Permissions, WhatIsGrantedAlreadyIsNotAskedFor) {
  phone->granted = true;
  stage.Frames(2);
  EXPECT_TRUE(Scenes::ActiveName() == "Next" && phone->seen.empty());
}

TEST_F(Permissions, ARefusalIsExplainedAndAskedAgain) {
  phone->answers = {Phone::Answer::Refuse, Phone::Answer::Allow};
  stage.Wait(20);
  // The ask title's term has no translation, so the term itself is shown.
  EXPECT_THAT(phone->seen, ElementsAre("microphone", "untranslated", "microphone"));
  EXPECT_EQ(Scenes::ActiveName(), "Next");
}

TEST_F(Permissions, ARefusalForGoodLeadsToTheSettingsAndQuits) {
  phone->answers = {Phone::Answer::RefuseUnasked};
  stage.Wait(20);
  EXPECT_THAT(phone->seen, ElementsAre("microphone", "No internet connection", "settings"));
  EXPECT_TRUE(App::QuitRequested() && Scenes::ActiveName() == "Start");
}

}  // namespace
}  // namespace boats
