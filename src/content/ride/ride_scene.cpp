#include "content/ride/ride_scene.h"

#include "content/life/life.h"
#include "content/parents/parents.h"
#include "content/ride/road.h"
#include "content/ride/road_overlays.h"
#include "content/ride/sea.h"
#include "content/widgets/widgets.h"
#include "content/widgets/world_touch.h"
#include "content/world/world.h"

namespace boats {

// One call for each theme. Components wake in this order: the camera reads the boat, and the scenery the start port.
void BuildRideScene() {
  ChooseBoatIfNone();
  AddRatePopup(AddSceneUi(), RateType::AfterBoatsReloaded);
  AddWorldTouch();
  AddRideCamera();
  const Sea sea = MakeSea();
  AddRoad(sea.ceiling);
  AddScenery();
  AddLife();
  AddStartButton();
  AddPhotograph();
}

}  // namespace boats
