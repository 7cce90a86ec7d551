/*
 * Compares the object's x with the main camera's on each physics step and acts only when it
 * crosses the edge of the band. Crossing raises the matching event, then switches the chosen
 * components and children.
 */
#include "shell/camera/object_view.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace boats {

void ObjectView::OnCreate() {
  if (disableRenderer) _renderer = object.Get<Renderer>();
  if (disableCollider2D) _collider = object.Get<Collider>();
  if (disableRigidbody2D) _rigidbody = object.Get<Rigidbody>();
  if (disableAnimator) _animator = object.Get<Animator>();
  // A flag stays set only if its component was found.
  disableRenderer = bool(_renderer);
  disableCollider2D = bool(_collider);
  disableRigidbody2D = bool(_rigidbody);
  disableAnimator = bool(_animator);
}

void ObjectView::OnPhysicsStep() {
  if (InBand() != _active) Switch(!_active);
}

void ObjectView::ActivateAndDisable() {
  Switch(true);
  SetEnabled(false);
}

bool ObjectView::InBand() const {
  // The handle is shared by all views and looked up again once its camera is gone. With no camera,
  // everything counts as outside.
  if (!_cameraMain) _cameraMain = Camera::Main();
  // With the defaults the edge lies at 25 + 10 = 35: a distance of 34 is in, 35 is out.
  return _cameraMain && std::abs(object.Position().x - _cameraMain->object.Position().x) < viewWidth + width;
}

void ObjectView::Switch(bool active) {
  // Listeners run before anything is switched, and before the active children are noted.
  _active = active;
  (active ? CallWhenIn : CallWhenOut).Raise();
  if (!active) {
    _children = object.Children();
    // Children that were already off are not remembered, so coming back leaves them off.
    std::erase_if(_children, [](Object child) { return !child.ActiveSelf(); });
  }
  if (disableRenderer && _renderer) _renderer->SetEnabled(active);
  if (disableRigidbody2D && _rigidbody) _rigidbody->simulated = active;
  if (disableCollider2D && _collider) _collider->SetEnabled(active);
  if (disableAnimator && _animator) _animator->SetEnabled(active);
  if (!disableChildren) return;
  for (const Object child : _children) {
    // A child may have been destroyed while the object was out of view.
    if (child) child.SetActive(active);
  }
  if (active) _children.clear();
}

Handle<ObjectView> CullChildren(Object object, float width) {
  const auto view = object.Add<ObjectView>();
  view->width = width;
  // OnCreate reads neither the width nor this flag, so both can be set after the component is
  // added.
  view->disableChildren = true;
  return view;
}

}  // namespace boats
