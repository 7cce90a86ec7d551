/*
 * Takes toys away in two ways: a trigger field destroys them on entry or on exit, as _event says,
 * and a second component hides a group of objects when an island opens and shows it again on
 * closing.
 */
#include "minigames/holders/toy_removal.h"

#include "engine/physics/collider.h"
#include "ride/cargo/object_drag.h"
#include "ride/islands/island.h"

namespace boats {
namespace {

void Remove(Handle<ObjectDrag> toy) {
  toy->isDestroyed = true;
  toy->object.Destroy();
}

}  // namespace

void ObjectsDestroyField::OnTriggerEnter(Handle<Collider> other) {
  if (_event != DestroyEvent::OnEnter) return;
  if (const auto toy = other->object.Get<ObjectDrag>()) Remove(toy);
}

void ObjectsDestroyField::OnTriggerExit(Handle<Collider> other) {
  if (_event != DestroyEvent::OnExit || !other) return;
  // Entry takes any toy, but leaving takes only one whose willDestroy is set.
  if (const auto toy = other->object.Get<ObjectDrag>(); toy && toy->willDestroy) Remove(toy);
}

void CollectibleObjectDisabler::OnFirstFrame() {
  Island::onOpenAction.Add(this, [this] { _objects.SetActive(false); });
  Island::onCloseAction.Add(this, [this] { _objects.SetActive(true); });
}

}  // namespace boats
