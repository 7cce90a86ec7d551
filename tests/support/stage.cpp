/*
 * Steps the app on a clock of its own and feeds it fingers, keys and window events. Whatever takes
 * time here goes through Frames, which advances the clock, steps the app and then calls
 * afterFrame. The touch steps report to Input first and run frames after, and they share the map
 * of fingers that are down: Press adds an entry, while MoveTo and Release rely on it.
 */
#include "support/stage.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/graphics.h"

namespace boats {
namespace {

constexpr float kTapSeconds = 0.05f;

AppConfig Headless(AppConfig config) {
  config.headless = true;
  // No test may lean on one lucky road: BOATS_SEED_SHIFT=N plays them all on other ones.
  if (const char* shift = std::getenv("BOATS_SEED_SHIFT")) config.seed += std::strtoull(shift, nullptr, 10);
  return config;
}

// Rounds to the nearest frame, so a time shorter than half a frame becomes no frame at all.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Time::kFrame)); }

}  // namespace

Stage::Stage(AppConfig config) : _app(Headless(std::move(config))) {
  // Fingers go by the same clock as the frames.
  Input::UseClock([this] { return Input::Clock::time_point(_elapsed); });
}

// The clock set in the constructor reads this object's elapsed time, so it must not outlive the
// stage.
Stage::~Stage() { Input::UseClock(Input::Clock::now); }

void Stage::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    _elapsed += std::chrono::duration_cast<Input::Clock::duration>(std::chrono::duration<float>(Time::kFrame));
    _app.StepFrame();
    if (afterFrame) afterFrame();
  }
}

void Stage::Wait(float seconds) { Frames(FramesIn(seconds)); }

bool Stage::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and again after the last: two frames mean up to
  // three tests. With zero seconds it is tested once and no frame runs.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left == 0) return false;
    Frames();
  }
  return true;
}

void Stage::Await(std::string_view what, const std::function<bool()>& condition, float seconds) {
  if (!WaitUntil(condition, seconds))
    throw std::runtime_error(fmt::format("waited {} s in vain for {}", seconds, what));
}

void Stage::Tap(const Spot& spot) { Hold(spot, kTapSeconds); }

void Stage::Hold(const Spot& spot, float seconds) {
  Press(spot);
  Wait(seconds);
  Release();
}

void Stage::Drag(const Spot& from, const Spot& to, float seconds) {
  Press(from);
  MoveTo(to, seconds);
  Release();
}

void Stage::Press(const Spot& spot, int finger) {
  const Vec2 place = spot.Pixels();
  if (!spot.IsOnScreen()) throw std::runtime_error(fmt::format("({}, {}) is off the screen", place.x, place.y));
  Input::ReportFingerDown(finger, _fingers[finger] = place);
  Frames();
}

void Stage::MoveTo(const Spot& spot, float seconds, int finger) {
  // Throws when this finger is not down.
  const Vec2 start = _fingers.at(finger);
  // Even a move of zero seconds takes one frame, and that frame goes all the way to the spot.
  const int frames = std::max(FramesIn(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    // The spot is looked up again in each frame, so the finger ends on a target that moves
    // meanwhile. In four frames it covers 0.25, 0.5, 0.75 and then all of the way.
    const Vec2 place = Lerp(start, spot.Pixels(), static_cast<float>(frame) / frames);
    // The clamped place is what is remembered, so the next move or release starts from where the
    // finger really is.
    Input::ReportFingerMove(finger, _fingers[finger] = glm::clamp(place, Vec2(0), Screen::Size()));
    Frames();
  }
}

void Stage::Release(int finger) {
  Input::ReportFingerUp(finger, _fingers.at(finger));
  _fingers.erase(finger);
  Frames();
}

void Stage::PressBack() {
  Input::ReportBackKey();
  Frames();
}

void Stage::Resize(int width, int height) {
  Screen::Resize(width, height);
  Frames(2);
}

void Stage::PauseAndResume() {
  // The first round takes the focus and pauses, the second gives the focus back and resumes, with
  // a frame after each for the game to react.
  for (const bool away : {true, false}) {
    App::ReportFocus(!away);
    App::ReportPause(away);
    Frames();
  }
}

Texture Stage::Look() const { return Graphics::Screenshot(); }

void Stage::SavePicture(const std::filesystem::path& file) const {
  if (!Look().SavePng(file)) throw std::runtime_error("cannot write " + file.string());
}

std::vector<float> Stage::Listen(float seconds) {
  // The loopback is opened once, at the first call.
  if (!std::exchange(_listening, true)) Audio::OpenLoopback();
  // Throws away what was mixed before, so that the result covers only this wait.
  Audio::TakeMix();
  Wait(seconds);
  return Audio::TakeMix();
}

int TimesPlayed(std::string_view clip) { return AudioClip::Find(clip).TimesPlayed(); }

}  // namespace boats
