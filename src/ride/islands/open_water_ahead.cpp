#include "ride/islands/open_water_ahead.h"

#include "ride/boat/boat_float.h"
#include "ride/cargo/object_drag.h"
#include "ride/islands/islands_generation.h"
#include "ride/islands/seabed.h"
#include "shell/camera/random_generation_off_islands.h"

namespace boats {
namespace {

constexpr float kReach = 30;
constexpr float kPictureReach = 17;  // To each side, of an open island on a wide screen.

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

std::vector<Object> OpenWaterAhead::LooseToysAbout() const {
  std::vector<Object> found;
  const auto take = [&](Object thing) {
    const auto toy = thing.Get<ObjectDrag>();
    const bool mine = thing.IsInside(object) || (toy && toy->isDroppedToBoat);
    if (!mine && thing.ActiveSelf() && std::abs(Ahead(thing)) < kPictureReach && std::ranges::count(found, thing) == 0)
      found.push_back(thing);
  };
  // Not the islets, which stand on the horizon and take no touches.
  if (const auto& scatter = IslandsGeneration::instance->_waterObjectsGenerator) {
    for (const Object thing : scatter->object.Children()) take(thing);
  }
  // Culling may have switched a toy off that the open island's picture shows.
  for (const auto& toy : FindComponents<ObjectDrag>(Include::Inactive)) take(toy->object);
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
  std::ranges::copy(LooseToysAbout(), std::back_inserter(_hidden));
  for (const Object thing : _hidden) thing.SetActive(false);
  // A speed strip that is switched off does not hear the boat leave.
  BoatFloat::instance->ResetForceFactor();
}

void OpenWaterAhead::Restore() {
  for (const Object thing : std::exchange(_hidden, {})) {
    if (thing) thing.SetActive(true);
  }
}

}  // namespace boats
