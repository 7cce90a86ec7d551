#pragma once

#include <string>

#include "common/prelude.h"

namespace boats {

class PenguinDrag;

// A place on the ice for one penguin, which hops in when it is let go over it.
class PenguinDrop : public Component {
 public:
  // Does nothing on a spot that starts out free.
  void DropInDefaultPenguin();
  // Forgets its penguins, also one that is still hopping in.
  void Vacate();
  bool IsTaken() const { return _isDropped; }

  void OnTriggerEnter(Handle<Collider> other) override;
  void OnTriggerStay(Handle<Collider> other) override;
  void OnTriggerExit(Handle<Collider> other) override;

  Handle<PenguinDrag> _defaultPenguinDrag;
  std::string _penguin = "Penguin";  // What the penguins' names begin with.
  Event<bool> onTaken;
  Event<> onLanded;

 private:
  Handle<PenguinDrag> PenguinOf(Handle<Collider> collider) const;
  void SetTaken(bool taken);

  Handle<PenguinDrag> _enteredPenguinDrag;
  Handle<PenguinDrag> _droppedPenguinDrag;
  bool _isDropped = false;
};

}  // namespace boats
