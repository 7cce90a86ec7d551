#pragma once

#include "common/prelude.h"

namespace boats {

// Opens its shell, for good once the pearl is gone.
class PearlController : public Component {
 public:
  Object _transformPearlInnerPart;

  void OnFirstFrame() override;
  void KeepShellOpen();

 private:
  Vec2 _pearlPosition{0};
};

// Lets the octopus's animation hand its diamond over, once.
class OctopusDiamond : public Component {
 public:
  // To the scene's container of loose objects, whatever is passed.
  void SetParent(Object parent);
  void SetRigidBody2DIsKinematic(bool state);
  // The child has taken the diamond first.
  void Deactivate() { _canSetParent = _canSetBody = false; }

 private:
  bool _canSetParent = true;
  bool _canSetBody = true;
};

}  // namespace boats
