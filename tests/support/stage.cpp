#include "support/stage.h"

namespace boats {
namespace {

AppConfig Headless(AppConfig config) {
  config.headless = true;
  return config;
}

int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Time::kFrame)); }

}  // namespace

Stage::Stage(AppConfig config) : _app(Headless(std::move(config))) {}

void Stage::Frames(int count) {
  for (int i = 0; i < count; ++i) _app.StepFrame();
}

void Stage::Wait(float seconds) { Frames(FramesIn(seconds)); }

bool Stage::WaitUntil(const std::function<bool()>& condition, float seconds) {
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left == 0) return false;
    Frames();
  }
  return true;
}

}  // namespace boats
