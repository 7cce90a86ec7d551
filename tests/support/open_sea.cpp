/*
 * Builds a small stage of managers, camera, sea, seabed and boat, and then launches the boat and
 * lets it settle. The objects are made inside one build scope, which closes before the boat is
 * started.
 */
#include "support/open_sea.h"

#include "common/constants_boat.h"
#include "content/ride/world_layout.h"
#include "content/sound/sounds.h"
#include "content/widgets/world_touch.h"
#include "content/world/world.h"
#include "ride/boat_data.h"

namespace boats {

OpenSea::OpenSea(const BoatBody& body) {
  {
    const BuildScope scope;
    const Object managers = Object::Create("Managers");
    managers.Add<BoatData>();
    AddSoundManagers(managers);
    AddWorldTouch();
    AddRideCamera();
    sea = MakeSea();
    // Two units thick and centred one below the floor, so its top is the floor itself.
    const Object sand = Object::Create("Sand", {World::kFinishPortX / 2, World::kFloorY - 1});
    sand.SetTag(ConstantsBoat::sandTag);
    AddBox(sand, {2 * World::kFinishPortX, 2});
    boat = AddBoatBody(Object::Create("Boat"), body);
    boat->heroPosition = boat->object.AddChild("HeroPosition", {-1, 1});
  }
  BoatData::instance->currentBoatDrag = boat;
  // Starts at 95 and runs to 100.
  boat->BoatInitialize({kStartX - 5, boat->yPosition, 0});
  boat->Run(kStartX, boat->yPosition, {});
  Wait(6);
}

Object OpenSea::Place(Object (*make)(), float ahead) {
  const BuildScope scope;
  const Object zone = make();
  SetPositionX(zone, BoatPosition().x + ahead);
  return zone;
}

}  // namespace boats
