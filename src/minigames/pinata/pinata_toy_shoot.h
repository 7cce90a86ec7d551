#pragma once

#include <optional>
#include <vector>

#include "common/prelude.h"
#include "common/u_random.h"

namespace boats {

class ObjectDrag;

// The pinata's opening, out of which toys jump.
class PinataToyShoot : public Component {
 public:
  std::vector<Template> _prefabs;
  int _onShelfOrder = -5;
  // Shares that shooter's bag, so that they do not repeat each other. It needs as many templates.
  Handle<PinataToyShoot> _commonRandomWith;
  Event<> _onAdd;  // Before each toy is made.

  void ShootAToy();
  void InitAToy();
  void DropOut();
  // For when the island goes back into the distance: the boat passes in front of the toys that were left on it.
  void ShelveToys();

 private:
  URandom& rand();

  std::optional<URandom> _bag;
  Handle<ObjectDrag> _toy;
  bool _reportedEmptyList = false;
};

}  // namespace boats
