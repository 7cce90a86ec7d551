#pragma once

#include "support/stage.h"

namespace boats {

// The real game, started afresh, and played as a child plays it. Set Settings::Current() before making one. The game
// keeps statics for the whole run, so a process has room for one first start.
class Player : public Stage {
 public:
  explicit Player(AppConfig config = {});

  // Until the scene is active and the switch to it is over.
  void AwaitScene(std::string_view name);
  bool IsIn(std::string_view scene) const;
  // From the start, as a parent and child would get there.
  void ReachMainMenu();
  // A short cut for tests that are not about the way there.
  void JumpTo(const std::string& scene);
};

}  // namespace boats
