/*
 * Hides the active attractions from 0 to `_reach` units to the right of this object, and remembers
 * just those, so Restore leaves alone the ones that were already off.
 */
#include "minigames/crane/open_water_ahead.h"

#include "ride/islands/seabed.h"

namespace boats {

void OpenWaterAhead::Clear() {
  for (const auto& piece : FindComponents<ChangeDecoration>()) {
    for (const Object variant : piece->decoration) {
      const Object attraction = variant.Find(ChangeDecoration::entertainment);
      if (!attraction || !attraction.ActiveSelf()) continue;
      const float ahead = attraction.Position().x - object.Position().x;
      if (ahead < 0 || ahead > _reach) continue;
      attraction.SetActive(false);
      _hidden.push_back(attraction);
    }
  }
}

void OpenWaterAhead::Restore() {
  for (const Object attraction : std::exchange(_hidden, {})) attraction.SetActive(true);
}

}  // namespace boats
