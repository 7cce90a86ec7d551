#pragma once

#include <optional>
#include <vector>

#include "common/prelude.h"
#include "shell/behaviours/r_trigger.h"

namespace boats {

class ObjectDrag;

// The boat's cargo zone. The cargo is a stack, of which only the top item shows.
class DropToBoat : public RTrigger {
 public:
  static constexpr float kDropSeconds = 0.5f;
  static constexpr float kJumpPower = 2;

  // The launched boat's zone.
  static inline Handle<DropToBoat> Instance;

  // The holder on the deck: a direct child of the boat.
  Object _dropTransform;
  int _maxItemsInBoat = 19;
  float _minForceOnDrop = 0.25f;
  float _maxForceOnDrop = 1.2f;
  float _OverencumberedMass = 10;
  Event<> OnDropIn;

  Handle<Rigidbody> boat;
  bool canDropInOrDropOut = true;
  bool isOverencumbered = false;

  void OnCreate() override;
  void OnFrame() override;
  void OnTriggerEnter(Handle<Collider> other) override;
  void OnTriggerExit(Handle<Collider> other) override;

  // Throws `obj` out instead when it is the top item.
  void DropIn(Handle<ObjectDrag> obj, bool withChase, float dropDuration, float jumpPower);
  // These two take the entered object.
  void DropIn(float dropDuration, float jumpPower);
  void DropInWithBoatChase(float dropDuration, float jumpPower);
  void DropOut(float force_x, float force_y);

  // Forgets the items under the top one, and their weight.
  void BoatMassReset();
  // Destroys all the cargo.
  void ClearStack();
  void EnableCollider(bool value);

  Object objectsContainer() const { return _dropTransform; }
  Handle<ObjectDrag> GetDropped() const { return _dropped; }
  Handle<ObjectDrag> GetEntered() const { return _entered; }
  // Not counting the top item.
  int StowedCount() const { return static_cast<int>(_lastDroppeds.size()); }

 private:
  struct Dropped {
    Handle<ObjectDrag> obj;
    float z = 0;
  };

  // The top item's flight after the boat.
  struct Chase {
    float dropDuration;
    float jumpPower;
    float speed;
  };

  bool CanDrop() const { return _activeProcessesCount == 0 && !_chase && canDropInOrDropOut; }
  Handle<ObjectDrag> TakeEntered();
  void CheerHero();
  void FlyAfterBoat();
  void Land(Handle<ObjectDrag> item, float dropDuration, float jumpPower);
  void PushBoatDown(Handle<ObjectDrag> item);
  void Hide(Handle<ObjectDrag> item);
  void Show(Handle<ObjectDrag> item);
  void RaiseNext();
  void BlockDropsFor(float seconds);
  void ApplyMassRule();
  void EndOverload();

  Handle<Collider> _collider;
  Handle<ObjectDrag> _entered;
  Handle<ObjectDrag> _dropped;
  float _droppedZ = 0;
  std::vector<Dropped> _lastDroppeds;
  std::optional<Chase> _chase;
  float _boatInitMass = 0;
  int _activeProcessesCount = 0;
  int _randomIndexOfAnimations = 0;
};

}  // namespace boats
