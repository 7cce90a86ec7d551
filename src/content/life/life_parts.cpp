/*
 * Gives the scenery recipes their common steps: hanging an object below a zone, keeping it asleep
 * until the zone comes near, and turning a hero who is off this ride into a tappable figure.
 */
#include "content/life/life_parts.h"

#include "content/heroes/heroes.h"
#include "engine/physics/collider.h"
#include "ride/boat_data.h"
#include "shell/camera/object_view.h"

namespace boats {
namespace {

constexpr Vec2 kFigureSize{2.5f, 2.7f};

}  // namespace

Object AddInhabitant(Object zone, std::string name) { return zone.AddChild("Near").AddChild(std::move(name)); }

Object AddSleeper(Object zone, std::string name) {
  const Object sleeper = AddInhabitant(zone, std::move(name));
  sleeper.SetActive(false);
  zone.Get<ObjectView>()->CallWhenIn.Add(sleeper, &Object::SetActive, true);
  return sleeper;
}

// Counts on from the rider's own garage and wraps: with five heroes and own garage 3, `which` 0
// gives 4 and 1 gives 0. A `which` of 4 would come round to the rider again.
GarageNameEnum OtherGarage(int which) {
  const int own = BoatData::instance ? static_cast<int>(BoatData::instance->garageType) : 0;
  return static_cast<GarageNameEnum>((own + 1 + which) % AllHeroes().size());
}

Handle<HeroTap> AddSideCharacter(Object parent, GarageNameEnum garage, Vec2 feet, int order,
                                 void (HeroTap::*answer)()) {
  const Object figure = MakeHeroFigure(garage, parent, order);
  figure.SetLocalPosition(feet);
  AddBoxTrigger(figure, kFigureSize, {0, kFigureSize.y / 2});
  const auto tap = figure.Add<HeroTap>();
  tap->onClick.Add(tap, answer);
  return tap;
}

}  // namespace boats
