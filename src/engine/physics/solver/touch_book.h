#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// Who touches whom, pair by pair of colliders, and the telling of it. Triggers are found here and not by the solver,
// which reports none between kinematic bodies and loses them whenever a body changes its type.
class TouchBook {
 public:
  // Reads the solver after a step.
  void Update();
  // Tells the components of exits, then of entries and stays. They may change anything.
  void Announce();
  // For a collider that is being switched off: it leaves its zones and contacts at once, while it can still be named.
  void Forget(Collider& collider);

  bool AreTouching(const Collider& a, const Collider& b) const;
  std::vector<Collision> ContactsOf(const Collider& collider) const;

 private:
  struct Key {
    uint64_t first;  // The colliders' serial numbers, the lower first, so that the order of events repeats.
    uint64_t second;
    bool solid;
    auto operator<=>(const Key&) const = default;
  };
  struct Touch {
    Collision collision;  // As the first collider sees it.
    bool present = false;
    bool announced = false;
  };

  static Key KeyOf(const Collider& a, const Collider& b, bool solid);
  Touch& Note(Collider& a, Collider& b, bool solid);
  void FindContacts();
  void FindOverlaps(Collider& collider);

  std::map<Key, Touch> _touches;
};

}  // namespace engine
