#pragma once

#include "common/prelude.h"
#include "engine/water/water.h"
#include "shell/touch/touch_target.h"

namespace boats {

// The water push: a finger held beside the boat drives it that way, the harder the farther off; a tap brakes it.
class BoatFloat : public Component, public ITouchTarget {
 public:
  static inline Handle<BoatFloat> instance;

  Handle<Water> water;
  float forceFactor = 2;
  float maxVelocity = 5;  // No push at this speed and above.
  float accDuration = 1;  // Seconds until a push has its full strength.

  bool Floating = false;  // A push is under way.
  float force = 0;        // Its direction and strength, -1 to 1.

  // The cues for a motor's sound: the strength of the push, and whether it goes with the motion or against it.
  float currentTouchPosition = 0;
  bool accelerate = false;
  bool breaks = false;

  bool TouchBegan(Vec2 position, int fingerId) override;
  void TouchMoved(Vec2 position, int fingerId) override;
  void TouchEnded(Vec2 position, int fingerId) override;
  void TouchCanceled(Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(Vec2 position, int fingerId) override;

  // A motor boat gets no new force until its engine runs.
  void UseCalcForce(Vec2 position);
  void CalcForce(Vec2 touchPoint);
  void SetFloating(bool value) { Floating = value; }
  // Back to the scene's value.
  void ResetForceFactor() { forceFactor = _initForceFactor; }
  void Accelerate();
  void Break();
  void Stay();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;

 private:
  bool Heeds(int fingerId) const;
  void CueMotor(float speed);

  static inline int _fingerId = -1;
  float _initForceFactor = 0;
  float _beganTime = 0;
  float _touchLeftOrRight = 0;
  float _movingDirection = -1;
};

// A tap on the water makes a wave and a splash.
class OnWaterClick : public Component, public ITouchTarget {
 public:
  Handle<Water> water;

  bool TouchBegan(Vec2, int) override { return true; }
  void TouchClick(Vec2 position, int fingerId) override;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace boats
