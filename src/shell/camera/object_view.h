#pragma once

#include <vector>

#include "common/prelude.h"

namespace engine {
class Camera;
}

namespace boats {

// Switches the costly parts of its object off while the camera is far to its left or right.
class ObjectView : public Component {
 public:
  // Half the width of the band around the camera in which things stay on.
  static inline float viewWidth = 25;

  // Switches the object on and stops culling it.
  void ActivateAndDisable();

  void OnCreate() override;
  void OnPhysicsStep() override;

  float width = 10;  // Added to the band on both sides.
  bool disableRenderer = false;
  bool disableCollider2D = false;
  bool disableRigidbody2D = false;
  bool disableAnimator = false;
  bool disableChildren = false;
  Event<> CallWhenOut;
  Event<> CallWhenIn;

 private:
  static inline Handle<Camera> _cameraMain;

  bool InBand() const;
  void Switch(bool active);

  Handle<Component> _renderer;
  Handle<Component> _collider;
  Handle<Component> _animator;
  Handle<Rigidbody> _rigidbody;
  std::vector<Object> _children;
  bool _active = true;
};

// Culls the object's children, the usual case.
Handle<ObjectView> CullChildren(Object object, float width);

}  // namespace boats
