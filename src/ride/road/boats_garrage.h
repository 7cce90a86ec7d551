#pragma once

#include "common/prelude.h"

namespace engine {
class Animator;
}

namespace boats {

class BoatDrag;

// The start port's boathouse: it sends the boat and the hero out on the road.
class BoatsGarrage : public Component {
 public:
  static constexpr char _garageOpen[] = "Garage_Open";
  static constexpr char _garageClose[] = "Garage_Close";

  // A second after the boat has sailed out on a road that follows another.
  static inline Event<> onBoatsReLoaded;
  // The finish reloaded the scene, so the next launch begins with the hero ashore.
  static inline bool Continue = false;

  Template heroPrefab;
  Event<> _onOpen;
  Object _heroStartPosition;
  Object _heroContinuePosition;
  Object _heroJumpPosition;
  Object _boatRunPosition;
  Handle<Animator> _garageDoor;
  Object _wall;

  void InitializeBoatFromGarrage();
  void AddHero();
  void Select(Handle<BoatDrag> boat, bool fromContinue);

  void OnFirstFrame() override;

 private:
  Routine WalkHeroIn();
  void TowBoatIn();
  void Launch(bool fromContinue);
  void SailOut(Handle<BoatDrag> boat, bool fromContinue);
  void OnSailedOut(Handle<BoatDrag> boat, bool fromContinue);
};

}  // namespace boats
