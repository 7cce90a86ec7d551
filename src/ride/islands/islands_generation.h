#pragma once

#include <string>
#include <vector>

#include "common/constants_boat.h"
#include "ride/islands/island_layout.h"

namespace engine {
class Button;
}

namespace boats {

class Island;
class IslandsPositionsAndSizes;
class OnBoatDetected;
class RandomGenerationOffIslands;

struct PortPrefabs {
  PortNameEnum portName = PortNameEnum::None;
  std::vector<Generable> generable;
};

// On the root of a port's list resource. Only the first entry counts.
class IslandsGenerationList : public Component {
 public:
  std::vector<PortPrefabs> _prefabs;
};

struct IslandGeneratorPrefab {
  PortNameEnum portName = PortNameEnum::None;
  std::string prefabName;  // The resource path of the port's list.
};

// Lines the road with the start port's islands, wires them to the scene's buttons, and has the gaps filled. After a
// visit to the garage it rebuilds the same road. Build it after the BoatsManager, whose choice of port it reads.
class IslandsGeneration : public Component {
 public:
  using Generable = boats::Generable;
  using PortPrefabs = boats::PortPrefabs;

  static inline Handle<IslandsGeneration> instance;
  static inline Handle<IslandsGenerationList> lastIslandPrefabsList;

  void HandleIsland(Object island);

  void OnCreate() override;
  void OnFirstFrame() override;

  std::vector<IslandGeneratorPrefab> _prefabsLists;
  float _distance = 100;  // No fresh layout unless it is above 0.
  Object _horizont;
  Event<> _onOpen;
  Event<> _onClose;
  Handle<Button> _openButton;
  Handle<Button> _closeButton;
  Handle<Button> _sprayButton;
  Handle<RandomGenerationOffIslands> _waterObjectsGenerator;
  Handle<RandomGenerationOffIslands> _frontIslandsGenerator;
  Template _paintingIslandPrefab;

 private:
  void GetPort();
  void CreatePainting();
  std::vector<Generable> GetGenerablesList() const;
  void Generate();
  void Generate(const IslandLayout& islands);
  bool LeavesPointEmpty(const Template& candidate);
  void Place(Generable& entry, Object point);
  Object CreateAt(const Template& prefab, float x, std::optional<float> z);
  void LinkToHorizon(Object island);
  void WireButtons(Handle<Island> island, Handle<OnBoatDetected> zone);

  PortPrefabs _port;
  IslandLayout _spawnPointsDictionary;
  Handle<IslandsPositionsAndSizes> _islandsPosAndSize;
  bool _isBigIsland = false;
  bool _skipped = false;
  float _lastIslandPositionX = 0;
};

}  // namespace boats
