#pragma once

#include "minigames/fishing/fishing_area_controller.h"
#include "minigames/fishing/fishing_draggable_hook.h"
#include "minigames/fishing/fishing_object.h"
#include "support/island_steps.h"
#include "support/ride_steps.h"

namespace boats {

inline Handle<FishingDraggableHook> TheHook() { return FishingAreaController::instance->fishingHook; }

// What hangs on the hook, or none.
inline Handle<FishingObject> OnTheHook() { return TheHook()->object.GetInChildren<FishingObject>(); }

// Waits until a fish, or a piece of junk, passes under the hook with nothing else in the way.
inline Object AwaitSwimmer(Player& player, bool junk) {
  Object found;
  const auto passes = [&] {
    const float x = TheHook()->object.Position().x;
    found = {};
    for (const Object swimmer : FishingAreaController::instance->objectsPool) {
      if (std::abs(swimmer.Position().x - x) < 1.8f && (!found || swimmer.Position().y > found.Position().y))
        found = swimmer;
    }
    return found && std::abs(found.Position().x - x) < 0.3f && found.Get<FishingObject>()->_canPenalize == junk;
  };
  player.Await(
      "something to swim under the hook", [&] { return TheHook()->canCatch && passes(); }, 60);
  return found;
}

// By a tap. It is on the hook when this returns.
inline Object HookSwimmer(Player& player, bool junk) {
  const Object swimmer = AwaitSwimmer(player, junk);
  player.Tap(swimmer);
  player.Await(
      "a bite", [&] { return swimmer.Parent() == TheHook()->object; }, 2);
  return swimmer;
}

}  // namespace boats
