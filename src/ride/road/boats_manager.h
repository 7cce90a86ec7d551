#pragma once

#include "common/constants_boat.h"
#include "common/prelude.h"

namespace boats {

// Chooses the road's two ports at its first frame, and creates them.
class BoatsManager : public Component {
 public:
  struct HeroData {
    Template heroPrefab;
    GarageNameEnum garageType = GarageNameEnum::None;
  };

  static inline Handle<BoatsManager> instance;
  // The main camera's object.
  static Object viewer();

  std::vector<HeroData> hero;
  std::vector<Template> portsPrefabs;
  float finishPortDistance = 550;
  int finishPort = 0;
  // The start port's template name followed by "(Clone)".
  std::string currentPort;

  // Ignores case; 0 for an unknown name.
  int GetPortIndexByName(std::string_view portName) const;
  void CreateStart(int portIndex);
  void CreateHero(Object currentGarage);
  void CreateFinish(int index);
  void CloseIsland();

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

 private:
  int TakeStartPort();
  int DrawPortOtherThan(int start) const;

  Object _finish;
};

}  // namespace boats
