#pragma once

#include <vector>

#include "common/constants_boat.h"
#include "common/prelude.h"

namespace boats {

struct GeneratePortBool {
  std::string portName;
  bool state = false;
};

struct WeatherObject {
  Template prefab;
  Vec2 minMaxPositionX{0};
  // In the order of PortNameEnum.
  std::vector<GeneratePortBool> _canGenerateOnPort = {{ConstantsBoat::portDino},
                                                      {ConstantsBoat::portNorway},
                                                      {ConstantsBoat::portPirate},
                                                      {ConstantsBoat::portSeaport},
                                                      {ConstantsBoat::portWizard}};
};

// At its first frame, tosses a coin for each weather that the start port allows, and places those that win.
class WeatherGenerator : public Component {
 public:
  std::vector<WeatherObject> _weatherObjects;

  static bool ShouldBeInCurrentPort(const WeatherObject& weather);

  void OnFirstFrame() override;
};

// Starts and stops the particle system on its object, which is stopped to begin with.
class SwitchWeatherMode : public Component {
 public:
  void SetActiveParticle(bool enable);

  void OnFirstFrame() override { SetActiveParticle(false); }
};

}  // namespace boats
