#pragma once

#include "common/prelude.h"
#include "shell/touch/drag_touchable.h"

namespace engine {
class Animator;
class TargetJoint;
}  // namespace engine

namespace boats {

class HelicopterBoundary;

// Lifts off when its island opens, follows a finger through the sky, and closes the island by resting on the pad.
class HelicopterDrag : public Component, public IDragTouchable {
 public:
  static constexpr float kLandingSeconds = 0.5f;

  void EnterHelicopter();
  // The camera goes up and down with it, and no longer sideways.
  void LinkCamera();
  // Puts it back, and gives the camera and the ceiling back to the boat.
  void OnExit();
  void Exit();
  // For its animation's events. They do nothing once the ride is over.
  void CameraZoomOut();
  void CameraZoomIn();

  void OnTouchBegan(Vec3 point, int touchId) override;
  void OnTouchMoved(Vec3 point, int touchId) override;
  void OnTouchEnded(Vec3 point, int touchId) override;
  void OnClick() override {}
  bool IsEnabled() override { return Enabled(); }

  void OnCreate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;

  Vec2 _speed{0.2f, 0.5f};     // The share of the way to the finger that the steering target goes at each move.
  Handle<Animator> _animator;  // May be none.
  Handle<HelicopterBoundary> _helicopterBoundary;
  float _cameraYParallax = 0.8f;
  Vec2 _cameraYLimitMinMax{-6.5f, 15};
  float _cameraDefaultZoomOrtho = 5.3f;
  float _cameraZoomedOutOrtho = 7;
  float _cameraZoomDuration = 0.5f;
  Event<> onGrabbed;
  Event<> onReleased;

 private:
  Routine Gusts();
  void SetRiding(bool riding);
  void ZoomTo(float size);

  Handle<Rigidbody> _rigid;
  Handle<TargetJoint> _joint;
  Vec3 _initLocalPosition{0};
  Vec2 _offset{0};
  bool _isTouchable = false;
  bool _canZoomIn = false;
  bool _canZoomOut = true;
  float exitDuration = kLandingSeconds;
};

}  // namespace boats
