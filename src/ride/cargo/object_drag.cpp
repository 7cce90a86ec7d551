/*
 * Adds shelves, islands and the boat to the plain carrying of LooseObject. A touch frees the
 * object from its shelf and brings it forward before the base class picks it up; a tap passes it
 * to the boat's cargo zone. That zone in turn calls the scale, visibility and on-boat setters here
 * as it stows and raises items.
 */
#include "ride/cargo/object_drag.h"

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "minigames/holders/object_on_shelf.h"
#include "ride/cargo/collectible_object_position.h"
#include "ride/cargo/drop_to_boat.h"
#include "shell/camera/object_view.h"

namespace boats {

void ObjectDrag::OnCreate() {
  LooseObject::OnCreate();
  // Taken before any tween, as the size that SetScale multiplies.
  _scale = object.LocalScale();
  _collectibleObject = object.Get<CollectibleObjectPosition>();
}

void ObjectDrag::OnFirstFrame() {
  LooseObject::OnFirstFrame();
  _objectOnShelf = object.GetInParent<ObjectOnShelf>();
}

void ObjectDrag::OnTouchBegan(Vec3 point, int touchId) {
  // Cleared as it is read, so the shelf is told only once.
  if (const auto shelf = std::exchange(_objectOnShelf, nullptr)) shelf->DropOut();
  ComeForwardOnIsland();
  if (!IsActive()) return;
  isDroppedToBoat = false;
  // Must be read before the base call, whose Play makes the collider solid in any case.
  if (_collider && !_collider->isTrigger) CanReenterTrigger = true;
  LooseObject::OnTouchBegan(point, touchId);
}

void ObjectDrag::OnTouchMoved(Vec3 point, int touchId) {
  LooseObject::OnTouchMoved(point, touchId);
  if (IsActive() && rigid) tartgetDir = Normalized(joint->target - object.Position2D());
}

void ObjectDrag::OnClick() {
  if (!IsActive()) return;
  _onClick.Raise();
  if (canDropToBoat && DropToBoat::Instance) {
    DropToBoat::Instance->DropIn(this, _isDropingWithBoatChase, DropToBoat::kDropSeconds, DropToBoat::kJumpPower);
  }
  ComeForwardOnIsland();
  // A tap counts as a finished touch; the zone drops in an entered item only when it is no longer
  // held.
  touching = false;
}

void ObjectDrag::SetScale(float value, float duration, Action action) {
  // Dividing by the parent's scale cancels it out. With an own scale of 2, a value of 0.7 and a
  // parent at 0.5, the local scale is 2.8, which shows as 1.4.
  const Vec3 parentScale = object.Parent() ? object.Parent().WorldScale() : Vec3(1);
  // A flat parent has a depth of 0.
  const Vec2 scale = Vec2(_scale) * value / Vec2(parentScale);
  Tweens::Scale(object, scale, duration).OnComplete(action);
}

void ObjectDrag::SetVisible(bool value) {
  object.SetActive(value);
  if (const auto sprite = object.Get<SpriteRenderer>()) return sprite->SetEnabled(value);
  // An object without a sprite of its own is drawn by its children, so theirs are switched
  // instead.
  for (const Object child : object.Children()) {
    if (const auto sprite = child.Get<SpriteRenderer>()) sprite->SetEnabled(value);
  }
}

void ObjectDrag::SetOnIslandOff() {
  if (_collectibleObject) _collectibleObject->SetOnIsland(false);
}

void ObjectDrag::SetOnBoat(bool value) {
  // Between scenes the camera is elsewhere, and culled cargo would count as having left the deck.
  if (const auto culling = object.Get<ObjectView>()) culling->SetEnabled(!value);
  isDroppedToBoat = value;
  if (_collectibleObject) _collectibleObject->SetOnBoat(value);
}

void ObjectDrag::ComeForwardOnIsland() {
  if (_collectibleObject && _collectibleObject->isOnIsland()) SetLocalPositionZ(object, kBeforeIsland);
}

}  // namespace boats
