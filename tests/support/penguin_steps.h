#pragma once

#include "minigames/penguins/penguin_drag.h"
#include "minigames/penguins/penguin_drop.h"
#include "support/player.h"

// Playing on the open penguin island.
namespace boats {

// By what it wears.
inline Handle<PenguinDrag> PenguinWith(const std::string& outfit) {
  return FindObject("Penguin-" + outfit).Get<PenguinDrag>();
}

inline std::vector<Handle<PenguinDrop>> FreeSpots() {
  auto spots = FindComponents<PenguinDrop>();
  std::erase_if(spots, [](const auto& spot) { return spot->IsTaken(); });
  return spots;
}

// Ends as the finger lifts.
inline void CarryPenguin(Player& player, Handle<PenguinDrag> penguin, const Spot& to) {
  player.Press(penguin);
  player.MoveTo(to, 0.5f);
  player.Wait(0.3f);
  player.Release();
}

inline void SeatPenguin(Player& player, Handle<PenguinDrag> penguin, Handle<PenguinDrop> spot) {
  CarryPenguin(player, penguin, spot);
  player.Await(
      "the penguin to sit", [=] { return penguin->isOnIsland && penguin->object.Parent() == spot->object; }, 1);
}

}  // namespace boats
