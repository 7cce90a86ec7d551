/*
 * Makes the start port's scenery, and a companion that travels with the boat from then on.
 */
#include "ride/islands/spawners.h"

#include "ride/boat/boat_drag.h"
#include "ride/boat_data.h"
#include "ride/hero/character_on_boat.h"
#include "ride/port_data.h"
#include "shell/camera/road_filler.h"
#include "shell/scenes/scene_transition.h"

namespace boats {
namespace {

constexpr float kCompanionLag = 30;
constexpr float kCompanionY = -1;

}  // namespace

void FrontIslandSpawn::OnFirstFrame() { Instantiate(islands.at(PortData::currentStartPortIndex), object); }

void GenerateBoat::Generate() {
  if (_prefabs.empty()) return;
  // Looked up before the object is moved under the boat, where this parent could no longer be
  // found.
  const auto openWater = object.GetInParent<RoadClearing>();
  const Object companion = Instantiate(GetRandomElement(_prefabs), object);
  const auto character = companion.Get<CharacterOnBoat>();
  if (openWater && character) character->_openWater = openWater->Ends();
  object.SetParent(BoatData::instance->currentBoatDrag->object);
  // Set after the change of parent: with the boat at x = 100, the companion starts at 70.
  companion.SetPosition(Vec3(BoatDrag::instance->object.Position().x - kCompanionLag, kCompanionY, 0));
  SceneTransition::OnSceneLoadStart.AddOnce(object, &Object::Destroy);  // The boat outlives the scene.
}

}  // namespace boats
