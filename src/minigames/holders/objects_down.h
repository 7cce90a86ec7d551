#pragma once

#include <vector>

#include "common/prelude.h"

namespace boats {

class ObjectDrag;

// The collider's toy, when it is of the kind that a whirlpool pulls.
Handle<ObjectDrag> PulledToy(Handle<Collider> collider);

// The whirlpool: pulls toys to its bottom, and swallows them one by one when it is too full.
class ObjectsDown : public Component {
 public:
  static constexpr int _maxObjectsInTornado = 15;

  Object _bottomPoint;
  Event<> onCatch;

  void OnTriggerEnter(Handle<Collider> other) override;
  void OnTriggerStay(Handle<Collider> other) override;
  void OnTriggerExit(Handle<Collider> other) override;

 private:
  void Pull(Handle<ObjectDrag> toy) const;
  void Swallow(Handle<ObjectDrag> toy);

  std::vector<Handle<ObjectDrag>> _objectsInTornado;
  bool _canDestroy = true;
};

}  // namespace boats
