/*
 * Lets a finger carry a body by a spring joint whose target follows the touch. A touch sends the
 * object towards its home, makes it dynamic and enables the joint; lifting the finger disables the
 * joint and leaves the object to physics. Stop and Play switch between held still and simulated,
 * and the boat's cargo code uses them too. RubberToyDrag adds reactions to the finish and to
 * islands opening and closing.
 */
#include "ride/cargo/loose_object.h"

#include "common/layers.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "ride/islands/island.h"
#include "ride/road/boat_scene_controller.h"
#include "ride/road/finish.h"
#include "shell/scenes/scene_transition.h"
#include "shell/touch/world_touch.h"

namespace boats {
namespace {

constexpr float kJointMaxForce = 1000;
constexpr float kFarBehind = 1;
constexpr float kJustBehind = 0.1f;

}  // namespace

void LooseObject::OnCreate() {
  rigid = object.Get<Rigidbody>();
  _collider = object.Get<Collider>();
  // Play puts this layer back after the cargo zone has changed it.
  _currentLayer = object.Layer();
  AddJoint2D();
}

void LooseObject::OnFirstFrame() { SceneTransition::onBoatsLoaded.AddOnce(this, &LooseObject::SetDefaultParent); }

void LooseObject::OnTouchBegan(Vec3 point, int) {
  if (!_isActive) return;
  _onDrag.Raise();
  ResetParent();
  touching = true;
  // Keeps the grip where the finger landed. An object at x = 4 touched at 3.5 gets an offset of
  // 0.5, so it does not jump to centre itself under the finger.
  _offset = object.Position2D() - ScreenToWorld(point);
  SetOrder();
  if (!rigid) return;
  // The joint can only pull a dynamic body, and the target is set before the joint is enabled, or
  // it would tug towards an old point.
  Play();
  joint->target = object.Position2D();
  joint->SetEnabled(true);
}

void LooseObject::OnTouchMoved(Vec3 point, int) {
  if (_isActive && rigid) joint->target = ScreenToWorld(point) + _offset;
}

void LooseObject::OnTouchEnded(Vec3, int) {
  if (!_isActive) return;
  touching = false;
  if (!rigid) return;
  DisableJoint();
  SetOrder(kLooseOrder);
}

void LooseObject::Stop() {
  if (!rigid) return;
  // As a trigger it no longer pushes anything, yet still reports overlaps, which the boat's zone
  // needs.
  _collider->isTrigger = true;
  rigid->type = BodyType::Kinematic;
  rigid->Stop();
}

void LooseObject::Play() {
  if (!rigid) return;
  object.SetLayer(_currentLayer);
  _collider->isTrigger = false;
  rigid->type = BodyType::Dynamic;
  willDestroy = true;
}

void LooseObject::AddForce(Vec2 force) {
  if (rigid) rigid->AddForce(force);
}

void LooseObject::AddJoint2D() {
  if (!joint) joint = object.Get<TargetJoint>();
  // A joint already on the object keeps its own settings.
  if (joint) return;
  joint = object.Add<TargetJoint>();
  joint->frequency = _jointFrequency;
  joint->autoConfigureTarget = false;
  joint->maxForce = kJointMaxForce;
  DisableJoint();
}

void LooseObject::DisableJoint() { joint->SetEnabled(false); }

void LooseObject::SetOrder(int value) {
  // A sprite on the object itself goes before a sorting group; with neither, nothing happens.
  if (const auto sprite = object.Get<SpriteRenderer>()) {
    sprite->sortingOrder = value;
  } else if (const auto group = object.Get<SortingGroup>()) {
    group->sortingOrder = value;
  }
}

Object LooseObject::parent() const {
  if (_parent || !BoatSceneController::instance) return _parent;
  return BoatSceneController::instance->bouyContainer;
}

void LooseObject::ResetParent() {
  if (object.ActiveInHierarchy()) StartRoutine(Reparent());
  // Done at once, while the change of parent waits for the end of the frame. A local z of 5
  // becomes 0.1; one of 1 or less stays.
  if (object.LocalPosition().z > kFarBehind) SetLocalPositionZ(object, kJustBehind);
}

Routine LooseObject::Reparent() {
  co_await EndOfFrame();
  // An open island with a container of its own takes the object ahead of its home.
  object.SetParent(Island::opened && Island::opened->objects ? Island::opened->objects : parent());
}

void RubberToyDrag::OnFirstFrame() {
  LooseObject::OnFirstFrame();
  Finish::onFinish.AddOnce(this, &RubberToyDrag::SetInActive);
  Island::onOpenAction.AddOnce(this, &RubberToyDrag::DisableObject);
  Island::onCloseAction.AddOnce(this, &RubberToyDrag::EnableObject);
}

void RubberToyDrag::SetInActive() {
  DisableJoint();
  SetActive(false);
  // Or the boat would shove it into the photograph.
  _collider->collidesWith = MaskOf(Layers::kDefault);
}

}  // namespace boats
