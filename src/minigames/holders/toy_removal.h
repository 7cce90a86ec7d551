#pragma once

#include "common/prelude.h"

namespace boats {

// Destroys the toys that enter its trigger, or else those that leave it after a finger has set them loose.
class ObjectsDestroyField : public Component {
 public:
  enum class DestroyEvent { OnEnter, OnExit };

  DestroyEvent _event = DestroyEvent::OnEnter;

  void OnTriggerEnter(Handle<Collider> other) override;
  void OnTriggerExit(Handle<Collider> other) override;
};

// Hides a group of things while any island is open.
class CollectibleObjectDisabler : public Component {
 public:
  Object _objects;

  void OnFirstFrame() override;
};

}  // namespace boats
