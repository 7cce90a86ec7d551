/*
 * Brings the boat to an island, opens it by touch and closes it again. Each way of arriving finds
 * the island first, so a road without it throws before the boat moves. Opening and closing wait
 * for `Island::opened` to change, and then for the zoom.
 */
#include "support/island_steps.h"

#include "content/ride/world_layout.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

constexpr float kFlashAndZoom = 1.2f;
constexpr float kBeforeTheJetty = 8.5f;
constexpr Vec2 kClearOfTheBoat{0, 2};  // From the middle of the island, which the boat may hide.

Handle<Island> RequireIsland(std::string_view name) {
  const Handle<Island> island = FindIsland(name);
  if (!island) throw std::runtime_error("this road has no " + std::string(name));
  return island;
}

}  // namespace

Handle<Island> FindIsland(std::string_view name) {
  const Object object = FindObject(std::string(name) + "(Clone)");
  return object ? object.Get<Island>() : nullptr;
}

void OpenIsland(Player& player, Handle<Island> island) {
  player.Tap(Spot(island).Offset(kClearOfTheBoat));
  // A toy that floats in front of the island takes the tap.
  if (!Island::opened && FindObject("OpenIslandButton")) player.Tap("OpenIslandButton");
  // Waits for this very island, so opening a neighbour by mistake does not pass.
  player.Await(
      "the island to open", [island] { return Island::opened == island; }, 1);
  player.Wait(kFlashAndZoom);
}

Handle<Island> SailToIsland(Player& player, std::string_view name) {
  const Handle<Island> island = RequireIsland(name);
  SailTo(player, island->object.Position().x - 10);
  Brake(player);
  OpenIsland(player, island);
  return island;
}

Handle<Island> VisitIsland(Player& player, std::string_view name) {
  const Handle<Island> island = RequireIsland(name);
  PutBoatAt(player, island->object.Position().x - 6);
  player.Wait(0.2f);
  OpenIsland(player, island);
  return island;
}

void PullUpAtIsland(Player& player, float x) {
  // The finish port stands in when no island lies beyond `x`. The comparison is strict, so an
  // island's own x leads to the one after it: with islands at 100 and 150, an `x` of 100 stops the
  // boat at 141.5.
  float next = World::kFinishPortX;
  for (const auto& island : FindComponents<Island>()) {
    if (const float islandX = island->object.Position().x; islandX > x) next = std::min(next, islandX);
  }
  SailTo(player, next - kBeforeTheJetty);
  // Sets the exact place, whatever the sailing left over.
  PutBoatAt(player, next - kBeforeTheJetty);
  player.Wait(2.5f);
}

void LeaveIsland(Player& player) {
  player.Tap("CloseIslandButton");
  player.Await(
      "the island to close", [] { return !Island::opened; }, 1);
  player.Wait(kFlashAndZoom);
}

}  // namespace boats
