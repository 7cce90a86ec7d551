/*
 * Carries penguins by touch to spots on their island, with seating built on carrying.
 */
#include "support/penguin_steps.h"

namespace boats {

Handle<PenguinDrag> PenguinWith(const std::string& outfit) {
  return FindObject("Penguin-" + outfit).Get<PenguinDrag>();
}

std::vector<Handle<PenguinDrop>> FreeSpots() {
  auto spots = FindComponents<PenguinDrop>();
  std::erase_if(spots, [](const auto& spot) { return spot->IsTaken(); });
  return spots;
}

void CarryPenguin(Player& player, Handle<PenguinDrag> penguin, const Spot& to) {
  player.Press(penguin);
  player.MoveTo(to, 0.5f);
  // Holds still over the goal before letting go.
  player.Wait(0.3f);
  player.Release();
}

void SeatPenguin(Player& player, Handle<PenguinDrag> penguin, Handle<PenguinDrop> spot) {
  CarryPenguin(player, penguin, spot);
  // Checks the parent too, as the penguin might sit on another spot.
  player.Await(
      "the penguin to sit", [=] { return penguin->isOnIsland && penguin->object.Parent() == spot->object; }, 1);
}

}  // namespace boats
