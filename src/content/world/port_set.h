#pragma once

#include <algorithm>
#include <vector>

#include "common/constants_boat.h"

namespace boats {

// The start ports on whose roads something turns up.
using Ports = std::vector<PortNameEnum>;

inline const Ports kAllPorts = {PortNameEnum::PortDino, PortNameEnum::PortNorway, PortNameEnum::PortPirate,
                                PortNameEnum::PortSeaport, PortNameEnum::PortWizard};

inline bool Includes(const Ports& ports, PortNameEnum port) { return std::ranges::count(ports, port) > 0; }

}  // namespace boats
