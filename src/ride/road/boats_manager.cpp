/*
 * Picks the road's start and finish ports and builds them, the start at the origin and the finish
 * finishPortDistance along x. PortData carries both indexes from scene to scene: after a mini-game
 * they are used again, otherwise the last finish becomes the new start unless the map asked for a
 * port. finishPort must be set before CreateStart, whose timer builds the finish from it.
 */
#include "ride/road/boats_manager.h"

#include <algorithm>

#include "common/misc.h"
#include "engine/render/camera.h"
#include "ride/boat_data.h"
#include "ride/islands/island.h"
#include "ride/port_data.h"
#include "ride/road/boats_garrage.h"
#include "ride/sky/night_mode.h"

namespace boats {
namespace {

constexpr float kFinishDelay = 0.01f;

}  // namespace

Object BoatsManager::viewer() {
  static Object cached;
  if (!cached && Camera::Main()) cached = Camera::Main()->object;
  return cached;
}

void BoatsManager::OnFirstFrame() {
  if (BoatData::instance->fromMiniGame) {
    finishPort = PortData::currentFinishPortIndex;
    CreateStart(PortData::currentStartPortIndex);
    return;
  }
  const int start = TakeStartPort();
  finishPort = DrawPortOtherThan(start);
  CreateStart(start);
}

int BoatsManager::TakeStartPort() {
  if (portsPrefabs.size() == 1) return 0;
  if (PortData::isFromMap) return GetPortIndexByName(std::exchange(PortData::portToLoad, ""));
  return PortData::currentFinishPortIndex;
}

int BoatsManager::DrawPortOtherThan(int start) const {
  const int count = static_cast<int>(portsPrefabs.size());
  // The offset runs from 1 to count - 1, so it can't lead back to start. With 4 ports, start 3 and
  // offset 2, the result is 5 % 4 = 1.
  return count == 1 ? start : (start + Random::Range(1, count)) % count;
}

int BoatsManager::GetPortIndexByName(std::string_view portName) const {
  const auto lowerName = [](const Template& port) { return Misc::ToLower(port.name); };
  const auto found = std::ranges::find(portsPrefabs, Misc::ToLower(portName), lowerName);
  return found == portsPrefabs.end() ? 0 : static_cast<int>(found - portsPrefabs.begin());
}

void BoatsManager::CreateStart(int portIndex) {
  PortData::currentStartPortIndex = portIndex;
  const Template& port = portsPrefabs.at(portIndex);
  const Object start = Instantiate(port, Vec3(0));
  // Read before the renaming below, since currentPort must keep the name that the new object was
  // given.
  currentPort = start.Name();
  CreateHero(start);
  start.SetName(port.name + "_start");
  Timeout(this, kFinishDelay, [this] { CreateFinish(finishPort); });
}

void BoatsManager::CreateHero(Object currentGarage) {
  const auto found = std::ranges::find(hero, BoatData::instance->garageType, &HeroData::garageType);
  // Must happen before the garage's AddHero uses the prefab. Without a matching garageType the
  // garage keeps the one from its template.
  if (found != hero.end()) currentGarage.GetInChildren<BoatsGarrage>()->heroPrefab = found->heroPrefab;
}

void BoatsManager::CreateFinish(int index) {
  _finish.Destroy();
  PortData::currentFinishPortIndex = index;
  const Template& port = portsPrefabs.at(index);
  // A Finish parks the boat beside itself as it wakes. So the port wakes at the start and moves only afterwards, or
  // the boat would begin the road at its end.
  _finish = Instantiate(port, Vec3(0));
  SetPositionX(_finish, finishPortDistance);
  _finish.SetName(port.name + ConstantsBoat::finishPort_postfix);
  // The finish is built from the same kind of template as the start, so it has a boathouse too,
  // which would otherwise launch the boat a second time.
  _finish.GetInChildren<BoatsGarrage>()->object.SetActive(false);
  if (const auto nightMode = _finish.Get<NightMode>()) nightMode->Switch();
}

void BoatsManager::CloseIsland() { Island::CloseIsland(); }

}  // namespace boats
