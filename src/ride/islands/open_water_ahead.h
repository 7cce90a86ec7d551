#pragma once

#include <vector>

#include "common/prelude.h"

namespace boats {

// Puts away the attraction that follows its island, which would reach into the picture, take its touches and toss the
// boat, and the toys and surprises about it, which would take the touches of its game.
class OpenWaterAhead : public Component {
 public:
  void Clear();
  void Restore();

  void OnFirstFrame() override;

  // A buoy this near would hide a part of the closed island, and goes for good.
  float _buoyFreeReach = 0;

 private:
  std::vector<Object> AttractionsAhead() const;
  std::vector<Object> LooseToysAbout() const;
  float Ahead(Object other) const { return other.Position().x - object.Position().x; }

  std::vector<Object> _hidden;
};

}  // namespace boats
