#pragma once

#include "ride/zones/boat_detection.h"

namespace boats {

// Raises events as the boat enters and leaves. The recipe makes its collider a trigger.
class OnBoatDetected : public BoatDetection {
 public:
  bool _boxSizing = false;  // Widens the box while the boat is inside, so that it does not flicker at the edge.
  Event<> _onBoatEnter;
  Event<> _onBoatExit;
  bool boatIn = false;

  void OnBoatEnter(Handle<BoatDrag> boat) override;
  void OnBoatExit(Handle<BoatDrag> boat) override;
  void OnCreate() override;

 private:
  void SetBoatIn(bool inside);

  Handle<BoxCollider> _box;
  float _boxWidth = 0;
};

}  // namespace boats
