#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/time.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/scratch_folder.h"
#include "engine/scene/scenes.h"

namespace engine {

class Window;

struct AppConfig {
  // The first one is loaded at the start.
  std::vector<SceneRecipe> scenes;
  std::uint64_t seed = 1;
  std::string title = "Boats";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  // No window and no sound device, as in tests: frames are drawn only when a picture is asked for.
  bool headless = false;
  // Empty means the user's usual folder; for a headless run, one that is thrown away at the end.
  std::filesystem::path dataFolder;
};

// The engine from start to shutdown. There is one at a time.
class App {
 public:
  // Throws, with a line fit for the user, when the game cannot start, among others when another copy uses its data
  // folder.
  explicit App(AppConfig config);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Plays in real time until something asks to quit.
  void Run();
  // One frame of Run(): it waits for the frame's turn and reads the window's events first.
  void PlayFrame();
  void StepFrame(float seconds = Time::kFrame);

  // What main returns, once the App is gone, or failed to start. The speakers are let go of first, on a thread of their
  // own, as the App's end does, and it is given a moment to end. Where a thread is still at work in the sound library
  // after that, since a sound server holds it up, the process ends here with `status` instead, after what was printed
  // is flushed: the library's statics would be destroyed under that thread on the way out of main. By then the stores
  // are saved.
  static int ExitStatus(int status);

  // Ends Run() after this frame.
  static void RequestQuit();
  static bool QuitRequested();
  // For the window and the test Player. Components hear of it at the start of the next frame; no time passes in a
  // pause.
  static void ReportPause(bool paused);
  static void ReportFocus(bool focused);

 private:
  void DeliverPlatformChanges();
  void StepPhysics();

  std::optional<ScratchFolder> _scratchData;
  // Let go before the scratch folder is removed, and after the stores are saved at quit.
  std::optional<FolderLock> _dataLock;
  std::unique_ptr<Window> _window;
  bool _paused = false;
  bool _focused = true;
};

}  // namespace engine
