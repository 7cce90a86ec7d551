#pragma once

#include "content/boats/boat_body.h"
#include "content/ride/sea.h"
#include "support/stage.h"

namespace boats {

// The ride's sea and camera, a flat seabed and a bare boat that has been launched, without ports or scenery.
class OpenSea : public Stage {
 public:
  static constexpr float kStartX = 100;

  explicit OpenSea(const BoatBody& body = {});

  Vec2 BoatPosition() const { return boat->object.Position2D(); }
  // Puts it so far to the right of the boat.
  Object Place(Object (*make)(), float ahead);

  Sea sea;
  Handle<BoatDrag> boat;
};

// Where a finger drives the boat at full strength.
inline const Spot kWaterAhead = Spot::OnScreen({0.92f, 0.3f});
inline const Spot kWaterAstern = Spot::OnScreen({0.05f, 0.3f});

}  // namespace boats
