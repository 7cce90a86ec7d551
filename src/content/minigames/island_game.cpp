#include "content/minigames/island_game.h"

#include "ride/boat/boat_drag.h"
#include "ride/boat/boat_float.h"
#include "ride/islands/island.h"

namespace boats {
namespace {

void HoldBoat(bool held) {
  BoatFloat::instance->SetEnabled(!held);
  BoatDrag::instance->rigid->freezeX = held;
}

}  // namespace

void KeepBoatStillWhileOpen(Object island) {
  island.Get<Island>()->onOpen.Add(island, &HoldBoat, true);
  island.Get<Island>()->onClose.Add(island, &HoldBoat, false);
}

}  // namespace boats
