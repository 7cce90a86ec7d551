/*
 * Sets up what a ride needs before it can move: a boat, the road's managers and the way home.
 * ChooseBoatIfNone fills BoatData when it is empty, and AddRoad then puts the managers on one
 * "Road" object and hands them their ports, heroes, stickers and ceiling. The boat comes first
 * because other parts of the scene read it as they wake.
 */
#include "content/ride/road.h"

#include "content/boats/boats.h"
#include "content/garage/stickers.h"
#include "content/heroes/heroes.h"
#include "content/ports/ports.h"
#include "content/ride/world_layout.h"
#include "content/widgets/widgets.h"
#include "engine/render/renderer.h"
#include "ride/boat_data.h"
#include "ride/road/boat_scene_controller.h"
#include "ride/road/boats_manager.h"
#include "ride/road/game_progress.h"
#include "shell/scenes/switch_scene.h"

namespace boats {
namespace {

Handle<Image> AddWayHome() {
  const auto home = AddHomeButton(SceneButtons());
  home->onClick.Add(home->object.Add<SwitchScene>(), &SwitchScene::LoadSceneTaponHome_WithProgressMap,
                    ConstantsBoat::outDoorScene);
  const auto image = home->object.Get<Image>();
  // The button starts deaf to touches; the scene controller receives this image as _homeBtn and so
  // can turn them on.
  image->raycastTarget = false;
  return image;
}

}  // namespace

void ChooseBoatIfNone() {
  // A boat picked earlier is kept, along with its garage type.
  if (BoatData::instance->Boat()) return;
  const BoatDesign& tug = FindBoat("Tug");
  const Object boat = MakeBoat(tug);
  boat.SetPosition(Vec2(0, World::kBoatRestY));
  boat.Get<SortingGroup>()->sortingOrder = ConstantsBoat::behindDoorOrder;
  BoatData::instance->SetBoatInMemory(boat);
  BoatData::instance->garageType = tug.garage;
}

void AddRoad(Object ceiling) {
  const Object road = Object::Create("Road");
  const auto manager = road.Add<BoatsManager>();
  manager->portsPrefabs = PortTemplates();
  manager->finishPortDistance = World::kFinishPortX;
  for (const HeroDesign& hero : AllHeroes()) manager->hero.push_back({HeroTemplate(hero.garage), hero.garage});

  const auto scene = road.Add<BoatSceneController>();
  scene->bouyContainer = road.AddChild("LooseObjects");
  scene->topCollider = ceiling;
  scene->_freeStickers = PrizeStickers();
  scene->_homeBtn = AddWayHome();

  road.Add<GameProgress>();
}

}  // namespace boats
