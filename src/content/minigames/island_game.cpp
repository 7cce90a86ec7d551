/*
 * Ties the boat's freedom to move, and the water ahead of it, to the island's open and close
 * events.
 */
#include "content/minigames/island_game.h"

#include "minigames/open_water_ahead.h"
#include "ride/boat/boat_drag.h"
#include "ride/boat/boat_float.h"
#include "ride/islands/island.h"

namespace boats {
namespace {

void HoldBoat(bool held) {
  // Both singletons are used unchecked, so the boat must exist before an island opens or closes.
  BoatFloat::instance->SetEnabled(!held);
  BoatDrag::instance->rigid->freezeX = held;
}

}  // namespace

void KeepBoatStillWhileOpen(Object island) {
  const auto events = island.Get<Island>();
  const auto water = island.Add<OpenWaterAhead>();
  events->onOpen.Add(island, &HoldBoat, true);
  events->onOpen.Add(water, &OpenWaterAhead::Clear);
  events->onClose.Add(island, &HoldBoat, false);
  events->onClose.Add(water, &OpenWaterAhead::Restore);
}

}  // namespace boats
