#include "engine/app/app.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>

#include "engine/animation/animator.h"
#include "engine/app/quit_signals.h"
#include "engine/app/window.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/net/http.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/platform/limits.h"
#include "engine/platform/platform.h"
#include "engine/render/gpu/lost_display.h"
#include "engine/render/graphics.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routines.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {

struct Reported {
  bool quit = false;
  bool paused = false;
  bool focused = true;
} reported;

void TellEveryone(const std::function<void(Component&)>& call) {
  Lifecycle::Broadcast(AllComponents(Include::ActiveOnly), call);
}

// For the end, from which nothing may be thrown: a step that runs out of memory is left undone.
template <class F>
void AtTheEnd(F&& step) noexcept {
  try {
    step();
  } catch (...) {
  }
}

// How long the end waits for the sound threads: an ordinary opening or closing of the speakers ends well within it,
// so that a sound server's client is never cut while it makes its shared files, which would hold up each later client
// of that user. Only a server that does not answer is cut, and a quit beside it still ends well within a second.
constexpr auto kSoundThreadsGrace = std::chrono::milliseconds(300);

// A lost display ends the game at once, with no time to close the speakers, but the sound library may finish the call
// that it is in, as at a quit.
void LetTheSoundLibraryFinishAtALostDisplay() {
  [[maybe_unused]] static const bool added = [] {
    BeforeEndingForALostDisplay([] { Audio::LeavesTheLibraryWithin(kSoundThreadsGrace); });
    return true;
  }();
}

// A quit that a limit asks for says so, since the user may not know of the limit.
void QuitOnSignal() {
  if (QuitSignals::FirstCaught() == SIGXCPU) Log::Info("boats: {}, so it quits", ProcessorTimeNote());
  App::RequestQuit();
}

}  // namespace

App::App(AppConfig config) {
  reported = {};
  Time::Reset();
  Input::Reset();
  Random::Seed(config.seed);
  if (config.headless && config.dataFolder.empty()) config.dataFolder = _scratchData.emplace().Path();
  Platform::UseDataFolder(config.dataFolder);
  _dataLock.emplace(Platform::persistentDataPath);
  Screen::Resize(config.width, config.height);

  if (!config.headless) QuitSignals::Catch();
  if (!config.headless) _window = std::make_unique<Window>(config);
  if (!config.headless) LetTheSoundLibraryFinishAtALostDisplay();
  if (!config.headless) Audio::OpenSpeakers();
  Screen::TakeChange();
  Scenes::SetBuildList(std::move(config.scenes));
  if (Scenes::Count() > 0) Scenes::Load(0);
}

App::~App() {
  // Each on its own, so that one that finds no memory keeps no other from saving.
  AtTheEnd([] {
    TellEveryone([](Component& component) {
      try {
        component.OnQuit();
      } catch (const std::bad_alloc&) {
      }
    });
  });
  AtTheEnd(Lifecycle::DestroyEverything);
  Audio::Close();
  TweenClock::Reset();
  Scenes::Reset();
  Physics::Reset();
  Graphics::Shutdown();
}

int App::ExitStatus(int status) {
  // Also where the App failed to start, after it began to open the speakers.
  Audio::Close();
  if (Audio::SettlesWithin(kSoundThreadsGrace)) return status;
  std::fflush(nullptr);
  _exit(status);
}

void App::Run() {
  while (!QuitRequested()) PlayFrame();
}

void App::PlayFrame() {
  const float seconds = _window ? _window->WaitForFrame() : Time::kFrame;
  if (_window) _window->PollEvents();
  if (QuitSignals::Caught() && !QuitRequested()) QuitOnSignal();
  StepFrame(seconds);
}

void App::StepFrame(float seconds) {
  DeliverPlatformChanges();
  if (_paused) return;
  Time::BeginFrame(seconds);
  Input::BeginFrame();
  PollHttp();

  Scenes::RunLoads();
  Lifecycle::RunFirstFrames();

  while (Time::BeginPhysicsStep()) StepPhysics();
  Physics::Interpolate(Time::PhysicsBlend());

  EventSystem::RunFrame();
  Lifecycle::RunFrames();

  Routines::RunFrame();
  DelayedCalls::Run();
  TweenClock::RunFrame();
  Animator::RunFrame();

  Lifecycle::RunLateFrames();
  ParticleSystem::UpdateAll(Time::Delta());
  Graphics::UpdateVisibility();
  if (_window) Graphics::DrawFrame();

  Routines::RunEndOfFrame();
  Audio::Update(seconds);
  Lifecycle::RunDestructions();
  Lifecycle::ThrowKeptFailure();
}

void App::StepPhysics() {
  Physics::BeginStep();
  Lifecycle::RunPhysicsSteps();
  TweenClock::RunPhysicsStep();

  Physics::Step(Time::kPhysicsStep);
  Routines::RunPhysicsStep();
}

void App::DeliverPlatformChanges() {
  if (_focused != reported.focused) {
    _focused = reported.focused;
    if (!_focused) Input::ReportAllFingersLost();
    TellEveryone([&](Component& component) { component.OnFocus(_focused); });
  }
  if (_paused != reported.paused) {
    _paused = reported.paused;
    Audio::SetPaused(_paused);
    if (_paused) Input::ReportAllFingersLost();
    TellEveryone([&](Component& component) { component.OnPause(_paused); });
  }
  if (Screen::TakeChange()) TellEveryone(&Component::OnResize);
}

void App::RequestQuit() { reported.quit = true; }
bool App::QuitRequested() { return reported.quit; }
void App::ReportPause(bool paused) { reported.paused = paused; }
void App::ReportFocus(bool focused) { reported.focused = focused; }

}  // namespace engine
