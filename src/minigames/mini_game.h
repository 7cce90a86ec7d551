#pragma once

#include "common/prelude.h"

namespace boats {

class OnBoatDetected;
class OnObjectClick;

// On an island that leads out of the ride, into a scene of its own. Its object also carries the touch area and the
// boat's zone.
class MiniGame : public Component {
 public:
  Object miniGameIcon;  // Shown while the boat is in the zone; may be none.
  std::string _sceneToLoad;

  // Once, when the island has been placed.
  void Handle();
  void LoadMiniGame();

  void OnCreate() override;

 private:
  engine::Handle<OnObjectClick> _onClick;
  engine::Handle<OnBoatDetected> onBoatDetected;
};

// Shows its objects from the start of a switch to the garage until the ride is back.
class Headquarters : public Component {
 public:
  std::vector<Object> _headquarters;

  void EnableHeadquarters();
  void DisableHeadquarters();

  void OnFirstFrame() override;
};

}  // namespace boats
