#pragma once

#include <optional>

#include "common/prelude.h"
#include "engine/physics/collider.h"

namespace boats {

// An inflatable that the boat has shoved for a stretch springs up and lets it pass underneath, instead of riding before
// the bow for the rest of the road.
class BounceOverBoat : public Component {
 public:
  Event<> onBounce;

  void OnCollisionEnter(const Collision& collision) override { OnCollisionStay(collision); }
  void OnCollisionStay(const Collision& collision) override;
  void OnPhysicsStep() override;

 private:
  void Bounce(Handle<Collider> hull);

  std::optional<float> _firstBumpX;
  Handle<Collider> _passingHull;  // Not solid to it until the two are apart again.
};

}  // namespace boats
