#pragma once

#include "common/prelude.h"

namespace boats {

// The back key closes the top popup or the open island, or else climbs one step towards the main menu, where it asks
// whether to quit.
class BackButtonHandler : public Component {
 public:
  void OnFrame() override;

 private:
  static void BoatSceneHandler();
};

}  // namespace boats
