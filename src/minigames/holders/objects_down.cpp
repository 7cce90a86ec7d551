/*
 * Pulls tagged toys to a bottom point by a joint and keeps a list of those inside. Entering adds
 * mass and attaches the joint, staying renews the pull or lets go at the bottom, and leaving takes
 * the mass off again. Once the list has reached its limit, a toy at the bottom is shrunk and
 * destroyed, one at a time.
 */
#include "minigames/holders/objects_down.h"

#include "common/constants_boat.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "ride/cargo/object_drag.h"

namespace boats {
namespace {

constexpr float _onEnterFrequency = 1;
constexpr float _onExitFrequency = 2;
constexpr float _massDelimiter = 5;
constexpr float _bottomOffset = 0.5f;
constexpr float _scaleToZeroDuration = 0.5f;

bool IsAboard(Handle<ObjectDrag> toy) {
  const Object parent = toy->object.Parent();
  return toy->isDroppedToBoat || (parent && parent.HasTag(ConstantsBoat::boatTag));
}

}  // namespace

Handle<ObjectDrag> PulledToy(Handle<Collider> collider) {
  if (!collider || !collider->object.HasTag(ConstantsBoat::objectsDownTag)) return {};
  return collider->object.Get<ObjectDrag>();
}

void ObjectsDown::OnTriggerEnter(Handle<Collider> other) {
  const auto toy = PulledToy(other);
  if (!toy || IsAboard(toy)) return;
  toy->AddJoint2D();
  Pull(toy);
  // A toy may enter again while it is still listed. Its mass is raised only once, to match the
  // single subtraction on exit.
  if (std::ranges::count(_objectsInTornado, toy) > 0) return;
  toy->rigid->mass += _massDelimiter;
  _objectsInTornado.push_back(toy);
  if (!toy->isUnderTornado) onCatch.Raise();
}

void ObjectsDown::OnTriggerStay(Handle<Collider> other) {
  if (!PulledToy(other)) return;
  // Destroyed toys leave empty handles, which the search below would otherwise follow.
  std::erase_if(_objectsInTornado, [](const auto& toy) { return !toy; });
  const auto found = std::ranges::find_if(_objectsInTornado,
                                          [&](const auto& toy) { return toy->object.Name() == other->object.Name(); });
  if (found == _objectsInTornado.end() || (*found)->IsTouching()) return;
  const auto toy = *found;
  // Only the height counts: with the bottom at y = -3, a toy between -3.5 and -2.5 has arrived,
  // whatever its x.
  const bool atBottom = std::abs(toy->object.Position().y - _bottomPoint.Position().y) <= _bottomOffset;
  if (!atBottom || toy->isDroppedToBoat) return Pull(toy);
  toy->DisableJoint();
  if (_canDestroy && std::ssize(_objectsInTornado) >= _maxObjectsInTornado) Swallow(toy);
}

void ObjectsDown::OnTriggerExit(Handle<Collider> other) {
  const auto toy = PulledToy(other);
  // Nothing erased means the toy was not listed, because it was aboard when it entered or has been
  // swallowed, so there is no added mass to take off.
  if (!toy || std::erase(_objectsInTornado, toy) == 0) return;
  toy->rigid->mass -= _massDelimiter;
  toy->joint->frequency = _onExitFrequency;
  // Or one that went aboard from here would fly back when it is thrown out.
  if (!toy->IsTouching()) toy->DisableJoint();
}

void ObjectsDown::Pull(Handle<ObjectDrag> toy) const {
  toy->joint->SetEnabled(true);
  toy->joint->frequency = _onEnterFrequency;
  toy->joint->target = _bottomPoint.Position2D();
}

void ObjectsDown::Swallow(Handle<ObjectDrag> toy) {
  toy->SetActive(false);
  // Off the list before it shrinks, so it no longer counts towards the limit.
  std::erase(_objectsInTornado, toy);
  // Holds back the next toy until the callback has destroyed this one, half a second later.
  _canDestroy = false;
  Tweens::Scale(toy->object, 0.f, _scaleToZeroDuration);
  CallLater("Swallowed", _scaleToZeroDuration, [this, thing = toy->object] {
    thing.Destroy();
    _canDestroy = true;
  });
}

}  // namespace boats
