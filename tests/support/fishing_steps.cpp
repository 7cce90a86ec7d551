/*
 * Catches a swimmer by watching the pool until the right one is under the hook, then tapping it. A
 * bite shows as the swimmer becoming a child of the hook, which is also where OnTheHook looks.
 */
#include "support/fishing_steps.h"

namespace boats {

Handle<FishingDraggableHook> TheFishingHook() { return FishingAreaController::instance->fishingHook; }

Handle<FishingObject> OnTheHook() { return TheFishingHook()->object.GetInChildren<FishingObject>(); }

Object AwaitSwimmer(Player& player, bool junk) {
  Object found;
  // Picks the highest swimmer within 1.8 to either side, and accepts it only within 0.3 and of the
  // wanted kind. A fish at 0.2 is thus refused while junk swims above it at 1.5.
  const auto passes = [&] {
    const float x = TheFishingHook()->object.Position().x;
    found = {};
    for (const Object swimmer : FishingAreaController::instance->objectsPool) {
      if (std::abs(swimmer.Position().x - x) < 1.8f && (!found || swimmer.Position().y > found.Position().y))
        found = swimmer;
    }
    return found && std::abs(found.Position().x - x) < 0.3f && found.Get<FishingObject>()->_canPenalize == junk;
  };
  player.Await(
      "something to swim under the hook", [&] { return TheFishingHook()->canCatch && passes(); }, 60);
  return found;
}

Object HookSwimmer(Player& player, bool junk) {
  const Object swimmer = AwaitSwimmer(player, junk);
  player.Tap(swimmer);
  player.Await(
      "a bite", [&] { return swimmer.Parent() == TheFishingHook()->object; }, 2);
  return swimmer;
}

}  // namespace boats
