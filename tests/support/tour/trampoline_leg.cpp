/*
 * Bounces the hero on the trampoline, for a round and for a tour leg that goes on to the next,
 * higher jump. Both follow the game's state instead of fixed times.
 */
#include "minigames/trampoline/trampoline_controller.h"
#include "support/island_round.h"
#include "support/island_steps.h"
#include "support/ride_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

// An island must be open already, as the game is looked up in it. The state is read anew at each
// check, with a limit of 5.
void AwaitState(Player& player, std::string_view what, TrampolineStates state) {
  const auto game = Island::opened->object.GetInChildren<TrampolineController>();
  player.Await(
      what, [=] { return game->currentState == state; }, 5);
}

void Bounce(Player& player) {
  AwaitState(player, "the hero to stand", TrampolineStates::Standing);
  player.Tap(Spot("Cloth").Offset({0.5f, 5}));
  AwaitState(player, "the hero to jump", TrampolineStates::Jumping);
}

const IslandRound kRound("Trampoline", Bounce);

const TourLeg kTrampoline("Trampoline", {"trampoline"}, [](Player& player, const TourStop& stop) {
  ReachRide(player, {.port = PortNameEnum::PortDino});
  AwaitLaunch(player);
  SailToIsland(player, "Trampoline");
  Bounce(player);
  AwaitState(player, "the hero to land", TrampolineStates::Landed);
  // Only after the landing does Jumping mean the second jump.
  AwaitState(player, "a higher jump", TrampolineStates::Jumping);
  player.Wait(0.12f);
  stop("trampoline");
  LeaveIsland(player);
});

}  // namespace
}  // namespace boats
