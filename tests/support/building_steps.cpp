/*
 * Plays the construction island by touch: each step finds its part by name, moves the finger, then
 * waits on the game's own state for a limited time. FitByTaps lets the yard come to rest before
 * each tap and once more at the end, so a caller can go on at once.
 */
#include "support/building_steps.h"

#include "minigames/construction/drag_ship_side.h"
#include "ride/islands/island.h"
#include "shell/touch/world_touch.h"

namespace boats {

Handle<ConstuctorManager> TheYard() { return ConstuctorManager::instance; }

Handle<DragShipSide> BoatPart(std::string_view name) {
  for (const auto& part : FindComponents<DragShipSide>(Include::Inactive)) {
    if (part->object.Name() == name) return part;
  }
  throw std::runtime_error("there is no part " + std::string(name));
}

void AwaitYard(Player& player) {
  player.Await(
      "the yard to be still", [] { return !TheYard()->isAction && !TheYard()->departMoving; }, 3);
  player.Wait(0.15f);
}

void FitByTaps(Player& player, std::initializer_list<std::string_view> parts) {
  for (const std::string_view name : parts) {
    AwaitYard(player);
    const auto part = BoatPart(name);
    player.Tap(part);
    player.Await(
        "the part to be fitted", [part] { return part->IsFitted(); }, 1);
  }
  AwaitYard(player);
}

void CarryPart(Player& player, std::string_view part, Vec2 to) {
  // The held part rides off the finger by 60 screen units, so that stretch, turned into a world
  // length, is taken from the goal.
  const Vec2 finger = to - (ScreenToWorld({0, 60}) - ScreenToWorld({0, 0}));
  player.Press(BoatPart(part));
  // The last 0.3 takes half a second, slow enough for the trailing part to catch up.
  player.MoveTo(Spot::InWorld(finger + Vec2(0.3f, 0)), 0.3f);
  player.MoveTo(Spot::InWorld(finger), 0.5f);
}

void LaunchBuiltBoat(Player& player) {
  player.Tap(TheYard()->hero);
  player.Await(
      "the launch", [] { return !Island::opened; }, 2);
}

}  // namespace boats
