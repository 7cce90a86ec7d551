/*
 * Puts the scenery together under a single "Scenery" root and connects the generators that fill
 * the road. AddWaves and AddIslands look up the water and the camera link in the scene, so both
 * must exist before AddScenery runs. The parts are created in a fixed sequence, and the far land
 * takes the finished Sky as its input.
 */
#include "content/world/world.h"

#include "content/islands/island_lists.h"
#include "content/islands/painting_island.h"
#include "content/props/props.h"
#include "content/ride/world_layout.h"
#include "content/sky/sky.h"
#include "content/sky/weathers.h"
#include "content/widgets/widgets.h"
#include "content/world/backdrop.h"
#include "content/world/road_scatter.h"
#include "content/world/seabed.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/water/water.h"
#include "ride/islands/island_edges.h"
#include "ride/islands/islands_generation.h"
#include "ride/sea/water_wave.h"
#include "shell/camera/link_position_camera.h"
#include "shell/camera/random_generation_off_islands.h"

namespace boats {
namespace {

Object MakeWaveSource() {
  const auto wave = Object::Create("Wave").Add<WaterWave>();
  wave->width = 3;
  wave->velocity = 0.6f;
  // Rolled anew on each call, so two sources seldom send their waves in step.
  wave->interval = Random::Range(2.f, 5.f);
  return wave->object;
}

void AddWaves(Object parent) {
  const auto waves = parent.AddChild("Waves", {0, World::kWaterLevel}).Add<WavesRandomGeneration>();
  // The function is handed over, not a finished object, so nothing is built at this point.
  waves->_prefabs = {{"Wave", MakeWaveSource}};
  waves->initElapsedDistance = 40;
  waves->_distance = 930;
  waves->_intervalMinMax = {30, 55};
  // Sorts the scene's waters by whether they carry bodies. If two are of the same kind, the one
  // found last takes the slot.
  for (const auto& water : FindComponents<Water>()) (water->carriesBodies ? waves->water : waves->water2) = water;
}

Handle<Button> AddIslandButton(std::string name, ButtonPicture picture) {
  const auto button = AddRoundButton(SceneButtons(), std::move(name), picture);
  PinToEdge(button->object, Anchor::kTopRight);
  // The buttons start hidden; islands get the handles below to work with them.
  button->object.SetActive(false);
  return button;
}

void AddIslands(Object parent) {
  const auto horizon = parent.AddChild("Horizon").Add<LinkPosition>();
  horizon->target = FindComponent<LinkPositionCamera>()->object;
  // The horizon keeps its own height while it goes along with the camera's object.
  horizon->y = false;

  const Object object = parent.AddChild("Islands");
  object.Add<IslandsPositionsAndSizes>();
  const auto islands = object.Add<IslandsGeneration>();
  islands->_prefabsLists = RegisterIslandLists();
  islands->_paintingIslandPrefab = PaintingIsland();
  islands->_horizont = horizon->object;
  islands->_openButton = AddIslandButton("OpenIslandButton", ButtonPicture::Anchor);
  islands->_closeButton = AddIslandButton("CloseIslandButton", ButtonPicture::Race);
  islands->_sprayButton = AddIslandButton("SprayButton", ButtonPicture::Spray);
  islands->_waterObjectsGenerator = AddWaterScatter(parent);
  // Needs the horizon's object, so the horizon has to be made first.
  islands->_frontIslandsGenerator = AddIsletScatter(parent, horizon->object);
  // An open island has the stage to itself.
  islands->_onOpen.Add(islands->_frontIslandsGenerator->object, &Object::SetActive, false);
  islands->_onClose.Add(islands->_frontIslandsGenerator->object, &Object::SetActive, true);
}

}  // namespace

void AddScenery() {
  const Object world = Object::Create("Scenery");
  AddFarLand(world, AddSky(world));
  AddWeather(world);
  AddReef(world);
  AddSeabed(world);
  AddFrontScenery(world);
  AddWaves(world);
  AddIslands(world);
  AddSmallFish(world);
}

}  // namespace boats
