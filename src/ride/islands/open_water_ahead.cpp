#include "ride/islands/open_water_ahead.h"

#include "ride/boat/boat_float.h"
#include "ride/islands/seabed.h"

namespace boats {
namespace {

constexpr float kReach = 30;

}  // namespace

std::vector<Object> OpenWaterAhead::AttractionsAhead() const {
  std::vector<Object> found;
  for (const auto& piece : FindComponents<ChangeDecoration>()) {
    for (const Object variant : piece->decoration) {
      const Object attraction = variant.Find(ChangeDecoration::entertainment);
      if (attraction && attraction.ActiveSelf() && Ahead(attraction) > 0 && Ahead(attraction) < kReach)
        found.push_back(attraction);
    }
  }
  return found;
}

void OpenWaterAhead::OnFirstFrame() {
  if (_buoyFreeReach <= 0) return;
  for (const Object attraction : AttractionsAhead()) {
    const Object buoy = attraction.Find("Buoy");
    if (buoy && Ahead(buoy) < _buoyFreeReach) buoy.Destroy();
  }
}

void OpenWaterAhead::Clear() {
  _hidden = AttractionsAhead();
  for (const Object attraction : _hidden) attraction.SetActive(false);
  // A speed strip that is switched off does not hear the boat leave.
  BoatFloat::instance->ResetForceFactor();
}

void OpenWaterAhead::Restore() {
  for (const Object attraction : std::exchange(_hidden, {})) attraction.SetActive(true);
}

}  // namespace boats
