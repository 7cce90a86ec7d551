/*
 * Finds and picks boats in the outdoor carousel. The steps ask the carousel anew for its centre
 * garage, as a turn changes it.
 */
#include "support/outdoor_steps.h"

#include "content/boats/boat_design.h"
#include "ride/boat/boat_view.h"
#include "shell/outdoor/out_door_boats.h"

namespace boats {

const GarageItem& CentreGarage() { return SwipeScroll::instance->garages[SwipeScroll::instance->SelectedId()]; }

// Measures from x = 0; returns an empty object when no boat fits.
Object MiddleBoat(std::string_view name) {
  Object nearest;
  for (const auto& view : CentreGarage().outDoor->object.GetAllInChildren<BoatView>()) {
    const Object boat = view->object;
    if (!name.empty() && boat.Name() != name) continue;
    if (!nearest || std::abs(boat.Position().x) < std::abs(nearest.Position().x)) nearest = boat;
  }
  return nearest;
}

void AwaitGarage(Player& player) {
  player.AwaitScene(ConstantsBoat::outDoorScene);
  player.Await("the garage to open", [] { return CentreGarage().outDoor->CanSelect(); });
}

void TurnTo(Player& player, GarageNameEnum garage) {
  const auto carousel = SwipeScroll::instance;
  const int count = std::ssize(carousel->garages);
  const int goal = std::ranges::find(carousel->garages, garage, &GarageItem::GarageName) - carousel->garages.begin();
  // Steps forward, wrapped round. With 5 garages, going from 4 to 1 is 2 ahead, so two taps on
  // next; from 0 to 3 is 3 ahead, so two taps on previous.
  const int ahead = (goal - carousel->SelectedId() + count) % count;
  for (int turn = 0; turn < std::min(ahead, count - ahead); ++turn) {
    player.Tap(ahead <= count / 2 ? "NextButton" : "PreviousButton");
    player.Await("the slide to end", [=] { return !carousel->isAnimated; });
  }
  player.Await("the garage to come", [=] { return CentreGarage().GarageName == garage; });
  AwaitGarage(player);
}

void PickBoat(Player& player, const std::string& name) {
  // The carousel must be up before it can be asked which garage is selected.
  AwaitGarage(player);
  TurnTo(player, FindBoat(name).garage);
  player.Tap(Spot::InWorld(MiddleBoat(name).Position2D()));
  player.AwaitScene(ConstantsBoat::mapScene);
}

}  // namespace boats
