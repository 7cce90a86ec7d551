#pragma once

#include "common/prelude.h"
#include "engine/physics/physics.h"
#include "shell/touch/drag_touchable.h"

namespace engine {
class SortingGroup;
class Water;
}  // namespace engine

namespace boats {

class BoatDropsParticles;
class BoatRotation;
class BoatSoundOnWater;
class BoatSounds;
class BoatWaterParticles;
class BoatsAnimation;
class DropToBoat;
class PoolingWaterBubbles;

// The boat as a body on a spring: the spring follows the child's finger, or a scripted path.
class BoatDrag : public Component, public IDragTouchable {
 public:
  static constexpr float JointFreq = 10;   // Hz, while riding.
  static constexpr float AngularMax = 15;  // The tilt limit.
  static constexpr float AngularFactor = 0.25f;

  // The boat of the current ride, from its launch on.
  static inline Handle<BoatDrag> instance;

  Vec2 _speed{0.13f};  // The share of the way to the finger that the spring's end goes in a frame.
  bool hasMotor = false;
  float yPosition = 0;  // The world y at which it is launched and parked.
  Handle<DropToBoat> drop;
  Handle<PoolingWaterBubbles> bubbles;
  Object _centerOfMass;
  Object heroPosition;
  Object _heroParent;  // The boat itself when empty.
  Object ropePosition;
  Object birdPlace;
  Event<> _onClick;
  Event<> onDragEnd;

  // Found at creation.
  Handle<Rigidbody> rigid;
  Handle<TargetJoint> joint;
  Handle<SortingGroup> sortingGroup;
  Handle<BoatRotation> boatRotation;
  Handle<BoatsAnimation> boatAnimation;
  Handle<BoatSounds> boatSounds;
  Handle<BoatSoundOnWater> boatSound;
  Handle<BoatDropsParticles> dropsParticles;

  bool isBoatSelected = false;  // From the launch to the finish.
  bool isTouchable = false;
  bool isDraging = false;
  bool isUnderWater = false;
  bool onSand = false;

  void OnTouchBegan(Vec3 point, int touchId) override;
  void OnTouchMoved(Vec3 point, int touchId) override;
  void OnTouchEnded(Vec3 point, int touchId) override;
  void OnClick() override { _onClick.Raise(); }
  bool IsEnabled() override { return Enabled(); }

  void BoatInitialize(Vec3 garagePosition);
  void ResetRigidbody();
  void ResetComponents();
  void ResetRigidbodyVelocity() { rigid->Stop(); }
  void SetWater();

  // The launch. `onComplete` is called as the hero starts his jump aboard.
  void Run(float toPos_x, float toPos_y, Action onComplete);
  void Finish();
  // Tows the boat, untouchable meanwhile, in place of any tow that is under way. Without `byY` the spring's end is at
  // the goal's height from the start. An empty curve is linear.
  void JointMove(float toPos_x, float toPos_y, float duration, float enableDelay, bool byY, bool jointEnabled,
                 Curve curve = {});
  // Ends a tow and lets go.
  void JointMove();
  void StopBoatMove();
  void LinkCamera(bool fade);

  void SetTouchable(bool value) { isTouchable = value; }
  void SetIsDraggingBool(bool value) { isDraging = value; }
  void ChangeFrequency(float freq) { joint->frequency = freq; }
  void ResetFrequency() { ChangeFrequency(JointFreq); }
  void DestroyGull();

  void OnCreate() override;
  void OnPhysicsStep() override;

 private:
  void Tilt();
  Routine Tow(Vec2 to, float duration, float enableDelay, bool byY, bool jointEnabled, Curve curve);
  Routine TakeHeroAboard(Action onJump);

  Handle<BoatWaterParticles> _waterParticles;
  Handle<Water> _water;
  RoutineId jointMoveCoroutine;
  Vec2 _offset{0};  // From the finger to the boat.
  int _touchId = -1;
};

}  // namespace boats
