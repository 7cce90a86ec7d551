#pragma once

#include "ride/cargo/drop_to_boat.h"
#include "ride/cargo/object_drag.h"
#include "support/ride_steps.h"

namespace boats {

inline Handle<ObjectDrag> NextFloater(bool eatable) {
  Handle<ObjectDrag> next;
  for (const auto& toy : FindComponents<ObjectDrag>()) {
    const float x = toy->object.Position().x;
    if (toy->IsEatable() != eatable || toy->rigid->mass > 1 || x < BoatPosition().x + 10) continue;
    if (!next || x < next->object.Position().x) next = toy;
  }
  return next;
}

// Sails on until the boat rests with a floating toy or food just ahead. A current may carry it past the first few.
inline Handle<ObjectDrag> SailToToy(Player& player, bool eatable) {
  while (true) {
    const auto toy = NextFloater(eatable);
    SailTo(player, toy->object.Position().x - 8);
    player.Tap(Spot::OnScreen({0.1f, 0.3f}));  // A tap on the water brakes.
    player.Wait(1.5f);
    const bool resting =
        Length(TheBoat()->rigid->velocity) < 1 && std::abs(BoatPosition().y - TheBoat()->yPosition) < 0.5f;
    if (resting && Spot(toy).IsOnScreen() && toy->object.Position().x > BoatPosition().x + 3) return toy;
  }
}

inline void TapAboard(Player& player, Handle<ObjectDrag> toy) {
  player.Tap(toy);
  player.Await("the toy to lie on the deck",
               [&] { return DropToBoat::Instance->GetDropped() == toy && toy->IsActive(); });
}

}  // namespace boats
