#pragma once

#include "common/constants_boat.h"
#include "common/prelude.h"
#include "ride/islands/island_layout.h"

namespace boats {

class BoatDrag;
class BoatView;

// Owns the chosen boat, and carries it and its road from scene to scene. It stands on the global managers.
class BoatData : public Component {
 public:
  static inline Handle<BoatData> instance;
  // None where there is no boat in memory, or no BoatData.
  static Handle<BoatDrag> CurrentBoat() { return instance ? instance->currentBoatDrag : nullptr; }

  Handle<BoatDrag> currentBoatDrag;
  Handle<BoatView> currentBoatView;
  GarageNameEnum garageType = GarageNameEnum::GarageTransformers;
  // Where the boat is put back after the garage scene.
  float onScenePositionX = 0;
  float onScenePositionY = 0;
  // The ride is being entered back from the garage scene.
  bool fromMiniGame = false;
  IslandLayout islandDictionary;

  // Destroys the boat that was held before.
  void SetBoatInMemory(Object boat);
  void DestroyBoatInMemory();
  // None until a boat is chosen.
  Object Boat() const { return _boatInMemory; }

  void ShowBoat();
  void HideBoat();
  // These also hand the boat to the simulation, or take it out.
  void SetBoatActive();
  void SetBoatInactive();

  // Stands the boat in the port's garage, ready for a ride.
  void BoatInit();
  void SaveBoatTransform();
  void ExitFromColoring();
  void ClearBoatDropper();

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

 private:
  Object _boatInMemory;
};

}  // namespace boats
