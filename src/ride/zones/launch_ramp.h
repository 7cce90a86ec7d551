#pragma once

#include "engine/audio/audio_clip.h"
#include "ride/zones/boat_detection.h"

namespace boats {

// The way up the ramp.
class TramplineEffectorActivator : public BoatDetection {
 public:
  bool isFromStart = false;

  void OnBoatStay(Handle<BoatDrag>) override { isFromStart = true; }
  void OnBoatExit(Handle<BoatDrag>) override { isFromStart = false; }
};

// Where a boat has missed the ramp, and passes it by.
class TramplineEffectorDisabler : public BoatDetection {
 public:
  bool shouldDisableEffector = false;

  void OnBoatStay(Handle<BoatDrag>) override { shouldDisableEffector = true; }
  void OnBoatExit(Handle<BoatDrag>) override { shouldDisableEffector = false; }
};

// Switches the ramp on for a boat that runs at it from its foot with no finger on it.
class TramplineEffectorController : public BoatDetection {
 public:
  Object tramplineEffector;
  Handle<TramplineEffectorActivator> effectorActivator;
  Handle<TramplineEffectorDisabler> effectorDisabler;
  AudioClip accelerationSound;
  float minVelocityToAccelerate = 0.1f;
  float soundDelay = 0.1f;

  void PlaySound();
  void OnBoatStay(Handle<BoatDrag> boat) override;

 private:
  void EnableEffector();
  void DisableEffector();

  bool _canPlaySound = true;
};

// Speeds up a boat that is already moving forward.
class TramplineForceField : public BoatDetection {
 public:
  float forwardForceMultiplyer = 25;
  float minVelocityToAccelerate = 0.1f;

  void OnBoatStay(Handle<BoatDrag> boat) override;
};

}  // namespace boats
