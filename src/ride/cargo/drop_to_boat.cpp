/*
 * Runs the boat's cargo as a stack: _dropped is the visible top item and _lastDroppeds holds those
 * hidden beneath it. An object carried into the zone becomes _entered, and OnFrame drops it in
 * once the finger lets go; a tap comes in through DropIn directly. TakeEntered hides the old top
 * and installs the new one, Land animates it onto the deck, and DropOut releases it and raises the
 * next. CanDrop gates these moves, so that one animation ends before another drop begins.
 */
#include "ride/cargo/drop_to_boat.h"

#include "common/constants_boat.h"
#include "common/layers.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "ride/cargo/object_drag.h"
#include "ride/hero/hero.h"
#include "ride/islands/island.h"
#include "ride/road/finish.h"

namespace boats {
namespace {

constexpr float kDropInScale = 0.7f;
constexpr int kDropInOrder = -6;
constexpr float kDropInTilt = -15;
constexpr float kShrinkDelay = 0.25f;
constexpr float kResizeSeconds = 0.3f;
constexpr float kBehindHullDelay = 0.3f;

constexpr float kHiddenScale = 0.2f;
constexpr int kHiddenOrder = -7;
constexpr Vec3 kUnderDeck{0, -0.5f, 0};
constexpr float kStowSeconds = 0.5f;

constexpr float kTapThrowForce = 50;
constexpr float kThrowSeconds = 0.5f;
constexpr float kSecondsToShed = 5;
constexpr const char* kShedCall = "ShedItem";

constexpr float kChaseSpeed = 15;
constexpr float kChaseGainPerFrame = 3;
constexpr float kFastBoatSpeed = 10;
constexpr float kChaseReach = 0.1f;

}  // namespace

void DropToBoat::OnCreate() {
  Instance = this;
  _collider = object.Get<Collider>();
  // EndOverload puts this mass back, so it is read before any cargo can change it.
  if (boat) _boatInitMass = boat->mass;
}

void DropToBoat::OnFrame() {
  if (_chase) FlyAfterBoat();
  // The top item may have been eaten or destroyed where it lay.
  if (!_dropped && !_lastDroppeds.empty() && CanDrop()) RaiseNext();
  // TakeEntered leaves _entered alone while drops are blocked, so a released item is tried again
  // on each frame until it gets in.
  if (_entered && !_entered->IsTouching() && _entered->canDropToBoat && !_entered->isDestroyed) {
    DropIn(kDropSeconds, kJumpPower);
  }
}

void DropToBoat::OnTriggerEnter(Handle<Collider> other) {
  RTrigger::OnTriggerEnter(other);
  const auto item = other->object.Get<ObjectDrag>();
  // Only an item held by a finger counts as entering; one that merely drifts through the zone is
  // ignored.
  if (item && item->IsTouching() && item != _dropped) _entered = item;
}

void DropToBoat::OnTriggerExit(Handle<Collider> other) {
  if (!other || !other->object.HasTag(ConstantsBoat::objectsDownTag)) return;
  const auto item = other->object.Get<ObjectDrag>();
  if (!item) return;
  if (item == _entered) _entered = nullptr;
  // Dragging the top item off the deck takes it out of the cargo without a push.
  if (item == _dropped) DropOut(0, 0);
}

void DropToBoat::DropIn(Handle<ObjectDrag> obj, bool withChase, float dropDuration, float jumpPower) {
  // A second tap on the top item throws it upwards instead of loading it again.
  if (obj == _dropped) return DropOut(0, kTapThrowForce);
  _entered = obj;
  if (withChase) return DropInWithBoatChase(dropDuration, jumpPower);
  DropIn(dropDuration, jumpPower);
}

void DropToBoat::DropIn(float dropDuration, float jumpPower) {
  const auto item = TakeEntered();
  if (!item) return;
  // Without the tag the home is left empty, and the item's parent() then falls back to the scene's
  // container.
  item->SetHome(_dropTransform.HasTag(ConstantsBoat::objectsTag) ? _dropTransform : Object());
  Land(item, dropDuration, jumpPower);
}

// The item keeps its home: with the holder for one, it would trail the boat for good after a throw-out.
void DropToBoat::DropInWithBoatChase(float dropDuration, float jumpPower) {
  // The chase itself makes CanDrop false, so nothing else can be loaded or thrown out during the
  // flight.
  if (TakeEntered()) _chase = Chase{dropDuration, jumpPower, kChaseSpeed};
}

// Makes it the top item, when a drop may begin.
Handle<ObjectDrag> DropToBoat::TakeEntered() {
  if (!_entered || !CanDrop()) return {};
  if (_dropped) {
    Hide(_dropped);
    _lastDroppeds.push_back({_dropped, _droppedZ});
    // Comes after the push, so that the item just stowed is counted.
    ApplyMassRule();
  }
  CheerHero();
  _dropped = std::exchange(_entered, nullptr);
  _droppedZ = _dropped->object.Position().z;
  _dropped->Stop();
  _dropped->SetActive(false);
  _dropped->SetOnBoat(true);
  return _dropped;
}

void DropToBoat::CheerHero() {
  const auto hero = Hero::instance;
  // The clip named here is left to play out, and a hero under water does not cheer.
  if (hero && !hero->isUnderWater && hero->GetCurrentClipName() != "Hellow") {
    _randomIndexOfAnimations = hero->PlayRandomFun();
  }
}

void DropToBoat::FlyAfterBoat() {
  // If the item vanishes in flight, the chase has to end too, or CanDrop would stay false.
  if (!_dropped) return _chase.reset();
  // The gain is added per frame, not per second: behind a fast boat the speed goes 18, 21, 24 and
  // so on, until the item catches up.
  if (boat && std::abs(boat->velocity.x) > kFastBoatSpeed) _chase->speed += kChaseGainPerFrame;
  const Vec2 goal = _dropTransform.Position2D();
  const Vec2 position = MoveTowards(_dropped->object.Position2D(), goal, _chase->speed * Time::Delta());
  _dropped->object.SetPosition(position);
  if (Distance(position, goal) > kChaseReach) return;
  Land(_dropped, _chase->dropDuration, _chase->jumpPower);
  _chase.reset();
}

void DropToBoat::Land(Handle<ObjectDrag> item, float dropDuration, float jumpPower) {
  const Object thing = item->object;
  thing.SetParent(_dropTransform);
  thing.SetLayer(Layers::kInBoat);
  item->willDestroy = false;
  item->SetOnIslandOff();
  // Covers the wait and the shrinking, 0.25 + 0.3 = 0.55 seconds, after which the item can be
  // touched again.
  BlockDropsFor(kShrinkDelay + kResizeSeconds);

  // The jump runs in the holder's space, so it ends on the deck even while the boat moves. The
  // resting place is noted only on landing, for Hide and Show to use.
  Tweens::LocalJump(thing, Vec3(0), jumpPower, 1, dropDuration).OnComplete(this, [=, this] {
    item->droppedBoatLocalPosition = thing.LocalPosition();
    PushBoatDown(item);
    OnDropIn.Raise();
  });
  Tweens::LocalRotate(thing, kDropInTilt, dropDuration);
  item->CallLater("Shrink", kShrinkDelay, [item] {
    item->SetScale(kDropInScale, kResizeSeconds, {item, &ObjectDrag::SetActive, true});
  });
  item->CallLater("GoBehindHull", kBehindHullDelay, [item] { item->SetOrder(kDropInOrder); });
}

void DropToBoat::PushBoatDown(Handle<ObjectDrag> item) {
  if (!boat || !item->rigid) return;
  // With the default limits a mass of 3 pushes with 1.2, and one of 0.1 with 0.25.
  const float force = Clamp(item->rigid->mass, _minForceOnDrop, _maxForceOnDrop);
  boat->AddForceAtPosition({0, -force}, _dropTransform.Position2D());
}

void DropToBoat::Hide(Handle<ObjectDrag> item) {
  // A landing or rising still under way would compete with the stowing tweens below.
  Tweens::Kill(item->object);
  item->object.SetParent(_dropTransform);
  item->Stop();
  item->DisableJoint();
  item->SetActive(false);
  // Another finger may have held it, and its lifting now goes unheard.
  item->touching = false;
  item->willDestroy = false;
  item->SetOnBoat(true);
  item->SetOrder(kHiddenOrder);
  Tweens::LocalMove(item->object, item->droppedBoatLocalPosition + kUnderDeck, kStowSeconds);
  // The item is switched off only once it has shrunk, so that it is seen sinking below the deck.
  item->SetScale(kHiddenScale, kStowSeconds, {item, &ObjectDrag::SetVisible, false});
}

void DropToBoat::Show(Handle<ObjectDrag> item) {
  Tweens::Kill(item->object);
  item->willDestroy = false;
  item->SetOrder(kDropInOrder);
  // Hide ended by deactivating the object, so it is switched on before it grows. It takes touches
  // again only at full deck size.
  item->SetVisible(true);
  Tweens::LocalRotate(item->object, kDropInTilt, kStowSeconds);
  Tweens::LocalMove(item->object, item->droppedBoatLocalPosition, kStowSeconds);
  item->SetScale(kDropInScale, kStowSeconds, {item, &ObjectDrag::SetActive, true});
}

void DropToBoat::DropOut(float force_x, float force_y) {
  if (!_dropped || !CanDrop()) return;
  // Emptied first, because RaiseNext below puts the next item in this place.
  const auto item = std::exchange(_dropped, nullptr);
  item->SetOnBoat(false);
  // A bite is left to the hero: set loose and touchable, it would fall from the mouth or be taken back by a finger.
  if (!item->IsEating()) {
    item->ResetParent();
    if (Island::opened) SetLocalPositionZ(item->object, ObjectDrag::kBeforeIsland);
    item->SetOrder(ObjectDrag::kLooseOrder);
    item->Play();
    item->AddForce({force_x, force_y});
    item->SetActive(true);
    item->SetScale(1, kResizeSeconds);
  }
  // Lasts as long as the next item takes to rise, so one gesture cannot throw out both.
  BlockDropsFor(kThrowSeconds);
  RaiseNext();
}

void DropToBoat::RaiseNext() {
  if (_lastDroppeds.empty()) return;
  _dropped = _lastDroppeds.back().obj;
  _droppedZ = _lastDroppeds.back().z;
  _lastDroppeds.pop_back();
  // The item has just left the stowed count, which may end an overload.
  ApplyMassRule();
  // If this item was destroyed while stowed, _dropped is empty and OnFrame raises the next one as
  // soon as drops are allowed.
  if (_dropped) Show(_dropped);
}

// By the zone's own clock, so that an item destroyed on its way cannot block the boat for good.
void DropToBoat::BlockDropsFor(float seconds) {
  // A count instead of a flag lets waits overlap: drops resume only when the last of them has run
  // out.
  ++_activeProcessesCount;
  CallLater("Unblock", seconds, [this] { --_activeProcessesCount; });
}

void DropToBoat::ApplyMassRule() {
  if (!boat) return;
  // The top item is not counted. With the default of 19, the twentieth item aboard starts the
  // overload; shedding one leaves 18 stowed and ends it.
  if (StowedCount() < _maxItemsInBoat) return EndOverload();
  isOverencumbered = true;
  boat->mass = _OverencumberedMass;
  CallLater(kShedCall, kSecondsToShed, [this] {
    if (!Finish::isFinish) DropOut(0, 0);
  });
}

void DropToBoat::EndOverload() {
  // Does nothing unless an overload was on, so the mass is restored only after ApplyMassRule
  // changed it.
  if (!std::exchange(isOverencumbered, false)) return;
  boat->mass = _boatInitMass;
  CancelCalls(kShedCall);
}

void DropToBoat::BoatMassReset() {
  _lastDroppeds.clear();
  EndOverload();
}

void DropToBoat::ClearStack() {
  BoatMassReset();
  _dropped = _entered = nullptr;
  // Runs from the last child down, so that the remaining indices hold even if a destroyed child
  // leaves the list at once.
  for (int i = _dropTransform.ChildCount() - 1; i >= 0; --i) _dropTransform.Child(i).Destroy();
}

void DropToBoat::EnableCollider(bool value) { _collider->SetEnabled(value); }

}  // namespace boats
