#pragma once

#include "common/prelude.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/pointer.h"

namespace boats {

class Hook;
class Sound;

// A block of the crane's cargo: it hangs, falls, lies on the ship, or waits hidden in the pile's pool.
class CraneBlock : public Component, public PointerHandler {
 public:
  // The hook is on its way to a tapped block.
  static inline bool Clicked = false;

  void PickUp();
  void PickUpByClick();
  void DropBlock();
  void ResetParent();
  // Back under the pile, upright, still and shown.
  void ResetBlock();
  void PlaySound(float verticalSpeed);
  float GetMoveTime(float positionX) const;
  void FreezeBlock(BodyType value);

  void OnCreate() override;
  void OnTriggerEnter(Handle<Collider> other) override;
  void OnTriggerExit(Handle<Collider> other) override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnPointerClick(const PointerEvent& event) override;

  Handle<Hook> hook;
  float minPickUpDuration = 0.2f;
  bool canPickUp = true;
  bool isOnShip = false;
  float _thrustVelocity = -2;

 private:
  bool IsShip(Handle<Collider> other) const;

  Handle<Sound> _sound;
  Handle<Rigidbody> _blockRigid;
  Object _parent;
};

}  // namespace boats
