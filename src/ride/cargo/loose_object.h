#pragma once

#include "common/prelude.h"
#include "shell/touch/drag_touchable.h"

namespace engine {
class TargetJoint;
}

namespace boats {

// What all the things that a finger can carry about the sea have in common.
class LooseObject : public Component, public IDragTouchable {
 public:
  static constexpr int kLooseOrder = -4;

  Event<> _onDrag;
  Handle<Rigidbody> rigid;  // May be none.
  Handle<TargetJoint> joint;
  bool touching = false;
  // Whether a destroy field may remove it.
  bool willDestroy = false;

  void OnCreate() override;
  void OnFirstFrame() override;

  void OnTouchBegan(Vec3 point, int touchId) override;
  void OnTouchMoved(Vec3 point, int touchId) override;
  void OnTouchEnded(Vec3 point, int touchId) override;
  void OnClick() override {}
  bool IsEnabled() override { return Enabled(); }

  bool IsTouching() const { return touching; }
  // An inactive one ignores the finger.
  bool IsActive() const { return _isActive; }
  void SetActive(bool value) { _isActive = value; }

  // Takes it out of the simulation, and puts it back.
  void Stop();
  void Play();
  void AddForce(Vec2 force);
  void AddJoint2D();
  void DisableJoint();

  void SetOrder(int value);
  void SetOrder() { SetOrder(_order); }

  // Its home: the scene's container of loose objects, unless it was given another.
  Object parent() const;
  void SetHome(Object home) { _parent = home; }
  void SetDefaultParent() { _parent = parent(); }
  // At the end of the frame it goes home, or to the open island.
  void ResetParent();

 protected:
  explicit LooseObject(float jointFrequency) : _jointFrequency(jointFrequency) {}

  Handle<Collider> _collider;

 private:
  Routine Reparent();

  float _jointFrequency;
  Object _parent;
  Vec2 _offset{0};
  int _order = kLooseOrder;
  int _currentLayer = 0;
  bool _isActive = true;
};

// A toy to push and carry about, which never goes into the boat.
class RubberToyDrag : public LooseObject {
 public:
  RubberToyDrag() : LooseObject(1) {}

  void OnFirstFrame() override;

 private:
  void SetInActive();
  void DisableObject() { object.SetActive(false); }
  void EnableObject() { object.SetActive(true); }
};

}  // namespace boats
