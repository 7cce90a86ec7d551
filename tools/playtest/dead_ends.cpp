/*
 * Proves that the game can go on from wherever random play has left it, by calm and deliberate
 * steps. The checks that play first wait for the screen to settle, then use the ride and island
 * helpers, so a helper that cannot reach its goal is what reveals a dead end. They change the
 * state of the game and may end on another road or in another scene. The check of positions only
 * reads the object tree.
 */
#include "dead_ends.h"

#include "ride/road/finish.h"
#include "shell/scenes/scene_transition.h"
#include "support/island_round.h"
#include "support/island_steps.h"
#include "support/ride_steps.h"

namespace boats::playtest {
namespace {

constexpr float kSettleSeconds = 3;

// Lets flashes, zooms and switches end, on a screen of the usual shape. False when the ride was left meanwhile.
bool SettleInRide(Player& player) {
  player.Resize(1280, 720);
  player.Wait(kSettleSeconds);
  return player.IsIn(ConstantsBoat::boatScene) && !Finish::isFinish;
}

void CheckTree(Object object) {
  const Vec3 position = object.Position();
  // One sum tests all three: an infinity or a NaN in any of them stays non-finite, even when
  // opposite infinities meet.
  if (!std::isfinite(position.x + position.y + position.z)) {
    throw std::runtime_error(fmt::format("{} in {} is at no number", object.Name(), object.Root().Name()));
  }
  for (int i = 0; i < object.ChildCount(); ++i) CheckTree(object.Child(i));
}

}  // namespace

std::string TemplateNameOf(Handle<Island> island) {
  if (!island) return "";
  const std::string& name = island->object.Name();
  // "Reef(Clone)" gives "Reef". A name without the suffix is kept whole, since substr takes npos
  // as the rest.
  return name.substr(0, name.find("(Clone)"));
}

void CheckIslandCanBePlayed(Player& player) {
  if (!SettleInRide(player) || !Island::opened) return;
  // Held in a local, because the island must still be known after it is left in order to be opened
  // again.
  const Handle<Island> island = Island::opened;
  const auto round = IslandRound::All().find(TemplateNameOf(island));
  LeaveIsland(player);
  if (round == IslandRound::All().end()) return;
  OpenIsland(player, island);
  round->second(player);
}

void CheckBoatCanMove(Player& player) {
  if (!SettleInRide(player)) return;
  if (Island::opened) LeaveIsland(player);
  AwaitLaunch(player);
  SailTo(player, BoatPosition().x + 15, Steering::HoldWater);
  // The first stretch may have reached the finish, where there is no more road to sail.
  if (!Finish::isFinish) SailTo(player, BoatPosition().x + 15, Steering::Drag);
  if (Finish::isFinish) AwaitNextRoad(player);
}

void CheckWayToMainMenu(Player& player) {
  constexpr int kMostPresses = 10;
  player.Wait(kSettleSeconds);
  for (int presses = 0; !player.IsIn(ConstantsBoat::mainMenuScene); ++presses) {
    // Checked before pressing, so the tenth press still gets its time to work.
    if (presses == kMostPresses) throw std::runtime_error("no way back from " + SceneTransition::currentSceneName());
    player.PressBack();
    player.Wait(kSettleSeconds);
  }
}

void CheckPositionsAreNumbers() { std::ranges::for_each(RootObjects(), CheckTree); }

}  // namespace boats::playtest
