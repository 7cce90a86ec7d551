#pragma once

#include <span>

#include "common/constants_boat.h"
#include "common/prelude.h"

namespace boats {

// A drawing that stands on a port's shore.
struct PortSight {
  std::string_view drawing;
  // Of its foot, from the waterline under the boathouse.
  Vec2 position;
  // A negative one mirrors.
  float scale;
  // What it answers a tap with.
  std::string_view sound;
};

// Its folder of assets/art/ports holds "far", "shore", "quay", "garage" and the sights, which are listed back to front.
struct PortDesign {
  PortNameEnum name;
  std::string_view folder;
  // Greets the boat as the door opens and as it arrives.
  std::string_view call;
  std::vector<PortSight> sights;
};

// In the order of PortNameEnum.
std::span<const PortDesign> AllPorts();

}  // namespace boats
