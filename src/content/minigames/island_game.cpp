#include "content/minigames/island_game.h"

#include "ride/boat/boat_float.h"
#include "ride/islands/island.h"

namespace boats {
namespace {

void AllowWaterPush(bool allowed) { BoatFloat::instance->SetEnabled(allowed); }

}  // namespace

void KeepBoatStillWhileOpen(Object island) {
  island.Get<Island>()->onOpen.Add(island, &AllowWaterPush, false);
  island.Get<Island>()->onClose.Add(island, &AllowWaterPush, true);
}

}  // namespace boats
