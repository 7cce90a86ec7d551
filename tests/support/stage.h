#pragma once

#include "common/prelude.h"
#include "engine/app/app.h"
#include "engine/render/texture.h"
#include "support/spot.h"

namespace boats {

// The engine on a fixed clock, as fast as the machine goes, with fingers, eyes and ears. By itself it has no scenes,
// and a test builds a few objects on it; the Player is the same with the game.
class Stage {
 public:
  explicit Stage(AppConfig config = {});
  ~Stage();

  void Frames(int count = 1);
  void Wait(float seconds);
  // False when `seconds` pass first.
  bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);
  // The same, but throws: for steps that the rest of a test depends on.
  void Await(std::string_view what, const std::function<bool()>& condition, float seconds = 10);

  // A finger can land only on the screen, or these throw; a moving one stops at the edge. Each takes a frame or more.
  void Tap(const Spot& spot);
  void Hold(const Spot& spot, float seconds);
  void Drag(const Spot& from, const Spot& to, float seconds = 0.5f);
  void Press(const Spot& spot, int finger = 0);
  void MoveTo(const Spot& spot, float seconds = 0, int finger = 0);
  void Release(int finger = 0);
  void PressBack();
  void Resize(int width, int height);
  // Away to another app and back.
  void PauseAndResume();

  Texture Look() const;
  void SavePicture(const std::filesystem::path& file) const;
  // Lets time pass and gives its mix: left and right samples in turn.
  std::vector<float> Listen(float seconds);

  // Runs after each frame.
  std::function<void()> afterFrame;

 private:
  App _app;
  std::chrono::steady_clock::duration _elapsed{};
  std::map<int, Vec2> _fingers;
  bool _listening = false;
};

// How often that clip has been started in this run.
int TimesPlayed(std::string_view clip);

}  // namespace boats
