#pragma once

#include <string>

namespace boats {

// The ports of the current road, kept across scene switches. Indexes are into BoatsManager::portsPrefabs.
struct PortData {
  // The template that the map asked for; emptied once it is used.
  static inline std::string portToLoad;
  static inline bool isFromMap = false;
  static inline int currentStartPortIndex = 0;
  static inline int currentFinishPortIndex = 0;
};

}  // namespace boats
