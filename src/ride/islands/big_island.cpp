/*
 * Links each listed part to the island's own object on the first frame, with its own multiplier
 * and its own switch for each axis.
 */
#include "ride/islands/big_island.h"

#include "shell/camera/link_position_parallax.h"

namespace boats {

void SubIslands::OnFirstFrame() {
  for (const SubIslandWithOffset& sub : subIslands) {
    const auto link = sub.subIslandObject.Add<LinkPositionParallax>();
    link->target = object;
    link->SetXValue(sub.linkPositionMultiplier.x);
    link->SetYValue(sub.linkPositionMultiplier.y);
    link->SetCanChangeByX(sub.canChangeByX);
    link->SetCanChangeByY(sub.canChangeByY);
  }
}

}  // namespace boats
