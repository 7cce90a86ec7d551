#pragma once

#include "common/prelude.h"
#include "engine/app/app.h"

namespace boats {

// The engine without the game's scenes, on a fixed clock: a test builds a few objects on it and lets time pass.
class Stage {
 public:
  explicit Stage(AppConfig config = {});

  void Frames(int count = 1);
  void Wait(float seconds);
  // False when `seconds` pass first.
  bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);

 private:
  App _app;
};

}  // namespace boats
