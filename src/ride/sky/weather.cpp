/*
 * Filters each weather by its list of ports and a random draw, then instantiates those that pass
 * under this object, at a random x within their own range.
 */
#include "ride/sky/weather.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "ride/road/boats_manager.h"

namespace boats {

bool WeatherGenerator::ShouldBeInCurrentPort(const WeatherObject& weather) {
  return std::ranges::any_of(weather._canGenerateOnPort, [](const GeneratePortBool& port) {
    // currentPort is compared with the suffix that instantiated objects carry in their names: a
    // portName of "A" matches "A(Clone)" but not "A".
    return port.state && port.portName + "(Clone)" == BoatsManager::instance->currentPort;
  });
}

void WeatherGenerator::OnFirstFrame() {
  for (const WeatherObject& weather : _weatherObjects) {
    if (!ShouldBeInCurrentPort(weather) || Random::Range(0, 2) != 0) continue;
    const BuildScope wakeInPlace;
    const Object placed = Instantiate(weather.prefab);
    placed.SetParent(object);
    SetPositionX(placed, Random::Range(weather.minMaxPositionX.x, weather.minMaxPositionX.y));
  }
}

void SwitchWeatherMode::SetActiveParticle(bool enable) {
  const auto particles = object.Get<ParticleSystem>();
  enable ? particles->Play() : particles->Stop();
}

}  // namespace boats
