#pragma once

#include "ride/zones/boat_detection.h"

namespace boats {

// The spout's lift.
class WhaleBoatForce : public BoatDetection {
 public:
  float _additionalForceMultiplier = 1.5f;  // Times the boat's weight.

  void OnBoatStay(Handle<BoatDrag> boat) override;
};

// Draws a slow boat that is left alone into the middle of the spout.
class WhaleBoat : public Component {
 public:
  float _maxSpeedX = 5;
  float _maxSpeedY = 10;
  float _moveToCenterTime = 1;
  float _moveToCenterLerp = 0.5f;  // How far towards the middle the spring's end is put.
  float _linearDragVal = 1;

  void OnTriggerEnter(Handle<Collider> other) override;
  void OnTriggerStay(Handle<Collider> other) override;
  void OnTriggerExit(Handle<Collider> other) override;
  void OnDisable() override { LetGo(); }

 private:
  void LetGo();

  Handle<BoatDrag> _boat;  // While it is inside.
  float _initLinearDrag = 0;
  float _pullTimeLeft = 0;
};

}  // namespace boats
