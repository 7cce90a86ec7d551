/*
 * Hands out a fixed set of objects first in, first out, and on a reset gathers them all under
 * itself, switched off.
 */
#include "shell/outdoor/objects_pool.h"

#include "engine/physics/rigidbody.h"

namespace boats {

Object ObjectsPool::Pop() {
  if (_queue.empty()) return {};
  const Object next = _queue.front();
  _queue.pop_front();
  next.SetParent({});
  next.SetActive(true);
  return next;
}

void ObjectsPool::ResetPool() {
  // Replaces the queue instead of adding to it, so objects not yet popped are not queued twice.
  _queue.assign(poolObjects.begin(), poolObjects.end());
  for (const Object pooled : poolObjects) {
    pooled.SetParent(object);
    pooled.SetLocalPosition(Vec3(0));
    pooled.SetActive(false);
    const auto body = pooled.Get<Rigidbody>();
    body->type = BodyType::Dynamic;
    body->freezeX = true;
    body->freezeY = body->freezeRotation = false;
  }
}

}  // namespace boats
