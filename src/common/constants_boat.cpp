/*
 * Gives each port and garage enumerator its text by indexing an array with the enumerator's value,
 * so both arrays must keep the order of their enums.
 */
#include "common/constants_boat.h"

namespace boats {

std::string ToString(PortNameEnum port) {
  using namespace ConstantsBoat;
  constexpr std::array kNames = {portDino, portNorway, portPirate, portSeaport, portWizard, "None"};
  return kNames.at(static_cast<std::size_t>(port));
}

std::string ToString(GarageNameEnum garage) {
  constexpr std::array kNames = {"GarageTransformers", "GarageSuperHero", "GaragePirate",
                                 "GarageIndustrial",   "GarageStandart",  "None"};
  return kNames.at(static_cast<std::size_t>(garage));
}

}  // namespace boats
