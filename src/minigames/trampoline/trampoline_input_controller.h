#pragma once

#include "minigames/touch_handler.h"
#include "minigames/trampoline/trampoline_controller.h"

namespace boats {

// Every tap adds a bounce, and one within the hero's reach aims it.
class TrampolineInputController : public TouchHandler {
 public:
  TrampolineInputController() : TouchHandler(10) {}

  void TouchClick(Vec2 position, int fingerId) override;

  Handle<TrampolineController> trampolineController;
  Event<Vec2> onTap;  // In the world.
};

}  // namespace boats
