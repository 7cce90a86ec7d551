/*
 * Moves a part between conveyor and boat by drag or tap. TouchBegan claims the yard through the
 * manager's isAction, and at release BoatAdd decides from _isPosition and _isOnPosition whether
 * the part flies to its socket, settles back, falls or goes home. A flight ends in Arrive, which
 * tests the place and then lets Fit attach the part and report it to the manager. The way home
 * releases isAction through EndAction, while a fit leaves that to MoveDepartment.
 */
#include "minigames/construction/drag_ship_side.h"

#include "common/constants_boat.h"
#include "engine/tween/tweens.h"
#include "minigames/construction/constuctor_manager.h"
#include "shell/sound/sound.h"

namespace boats {
namespace {

constexpr int kPriority = 12;
constexpr Vec2 kPixelsAboveFinger{0, 60};
constexpr float kFlightSeconds = 0.5f;
constexpr float kResizeSeconds = 0.2f;
constexpr float kFallSeconds = 1;
constexpr float kRiseSeconds = 0.8f;
constexpr float kRiseHeight = 5;
constexpr float kPartResetSeconds = 0.05f;
constexpr float kIslandResetSeconds = 0.1f;

}  // namespace

DragShipSide::DragShipSide() : TouchHandler(kPriority) {}

void DragShipSide::OnFirstFrame() {
  // The manager is looked up here and the current pose is stored as home, to which each later
  // reset returns the part.
  _manager = ConstuctorManager::instance;
  _manager->onMove.Add(this, &DragShipSide::ResetPart);
  miniBoatRb = object.Get<Rigidbody>();
  _parentInit = object.Parent();
  _initLocalPosition = object.LocalPosition();
  _initScale = object.LocalScale();
}

void DragShipSide::OnPause(bool paused) {
  // A finger may have lifted unnoticed during the pause, so a drag still open is ended as a normal
  // release.
  if (!paused && _touchBegan) TouchEnded({}, _touchId);
}

void DragShipSide::NoteContact(Handle<Collider> other, bool touching) {
  if (other->object.HasTag(ConstantsBoat::shipSideTag)) _isPosition = touching;
  if (other->object.HasTag(ConstantsBoat::miniBoatTag)) isPosToUpgrade = touching;
}

bool DragShipSide::TouchBegan(Vec2, int fingerId) {
  // A falling upgrade holds up no other part, but must not be caught itself.
  if (Input::TouchCount() > 1 || _touchBegan || Tweens::IsTweening(object)) return false;
  if (!_manager || _manager->isAction || _manager->_cancelAllActions || _manager->departMoving) return false;
  _manager->sound->PlayRandomSound();
  _manager->isAction = _touchBegan = true;
  _touchId = fingerId;
  onGrabbed.Raise();
  return true;
}

void DragShipSide::TouchMoved(Vec2 position, int fingerId) {
  if (!_touchBegan || fingerId != _touchId || _manager->_cancelAllActions) return;
  const Vec2 goal = ScreenToWorld(position + kPixelsAboveFinger);
  // Covers a share of the gap at each move event: with 0.15 and a goal 10 units off, it goes 1.5
  // units, then 1.275, and so trails the finger smoothly.
  object.SetPosition(Vec3(Lerp(object.Position2D(), goal, _smoothDragObject), 0));
}

void DragShipSide::TouchEnded(Vec2, int fingerId) {
  if (!_touchBegan && fingerId != _touchId) return;
  _touchBegan = false;
  BoatAdd();
}

void DragShipSide::TouchClick(Vec2, int) {
  // A fitted part hangs under a socket instead of the conveyor, so a tap does nothing to it.
  if (object.Parent() != _parentInit || LacksBody()) return;
  _manager->isAction = true;
  if (_isPosition || _isOnPosition || _manager->_cancelAllActions || _manager->departMoving) return EndAction();
  _manager->sound->PlayRandomSound();
  // Counts as in the zone from take-off, so a ResetPart during the flight leaves it alone.
  if (partType != PartType::Body && partType != PartType::None) _isPosition = true;
  MoveToPosition(Socket().Position(), true);
}

void DragShipSide::BoatAdd() {
  // Outside the zone, or with no body to hold it, a fitted part falls and a loose one flies home.
  if (!_isPosition || LacksBody()) {
    Tweens::Scale(object, _initScale, kResizeSeconds);
    return _isOnPosition ? DropDown() : ReturnToConveyor();
  }
  if (partType == PartType::Upgrades) return ReleaseUpgrade();
  if (!_isOnPosition) return MoveToPosition(Socket().Position(), true);
  _manager->isAction = true;
  // A fitted part remains its socket's child while dragged, so local zero is its exact place.
  Tweens::LocalMove(object, Vec3(0), kFlightSeconds).OnComplete(this, &DragShipSide::EndAction);
}

// An upgrade has no fixed place: it stays wherever it touches the boat.
void DragShipSide::ReleaseUpgrade() {
  // The balloon is judged by its knot, whose contact UpgradeAdd stores in the manager; other
  // upgrades use their own contact.
  const bool holds = partName == PartName::Balloon ? _manager->isPosToUpgrade : isPosToUpgrade;
  if (!_isOnPosition) return holds ? Fit(true) : ReturnToConveyor();
  if (!holds) DropDown();
  // Also clears the isAction that DropDown has just set, so other parts can be picked up while the
  // upgrade falls.
  EndAction();
}

bool DragShipSide::LacksBody() const {
  return partType != PartType::Body && partType != PartType::None && !_manager->HasBody();
}

// The sockets belong to the body fitted last, so callers rule out LacksBody first. A body goes to
// the building spot itself.
Object DragShipSide::Socket() const {
  switch (partType) {
    case PartType::Mast: return _manager->constructMastPosition;
    case PartType::Propellers:
      return partName == PartName::AllPropellerMain ? _manager->propellerBigPosition : _manager->propellerPosition;
    case PartType::Upgrades: return _manager->upgrades;
    default: return _manager->object;
  }
}

// Upgrades share one socket in any number. The two propeller sockets count as a single place: with
// a small propeller fitted the sum is 1, and a big one is turned away too.
bool DragShipSide::IsPlaceTaken() const {
  if (partType == PartType::Upgrades) return false;
  if (partType != PartType::Propellers) return Socket().ChildCount() > 0;
  return _manager->propellerPosition.ChildCount() + _manager->propellerBigPosition.ChildCount() > 0;
}

void DragShipSide::MoveToPosition(Vec3 endPosition, bool next) {
  if (_manager->_cancelAllActions) return;
  Tweens::Kill(object);  // A tap is a release first, which has sent it home.
  if (partName != PartName::Flag) Tweens::Scale(object, Vec2(1), kResizeSeconds);
  Tweens::Move(object, endPosition, kFlightSeconds).OnComplete(this, &DragShipSide::Arrive, next);
}

void DragShipSide::Arrive(bool next) {
  // The place is tested on landing, not at take-off, and a part that finds it taken flies back.
  if (partType != PartType::None && !IsPlaceTaken()) return Fit(next);
  // The delay equals the flight home, so the part regains its conveyor size between 0.5 and 0.7
  // seconds, once it is back.
  Tweens::Scale(object, _initScale, kResizeSeconds).SetDelay(kFlightSeconds);
  ReturnToConveyor();
}

void DragShipSide::Fit(bool next) {
  _isOnPosition = true;
  // A new body's sockets must be known before MoveDepartment, which counts their children to
  // choose the next stop. For the same reason the part is attached before that call.
  if (partType == PartType::Body) _manager->TakeSocketsOf(object);
  object.SetParent(Socket());
  onFitted.Raise();
  _manager->MoveDepartment(next, partType);
}

void DragShipSide::ReturnToConveyor() {
  Tweens::LocalMove(object, _initLocalPosition, kFlightSeconds).OnComplete(this, &DragShipSide::EndAction);
}

void DragShipSide::DropDown() {
  // Cleared as the fall begins, since the body stays the spot's child until it is reset and
  // HasBody remains true meanwhile.
  if (partType == PartType::Body) _manager->canJumpToBoat = false;
  _isOnPosition = false;
  _manager->isAction = true;
  // The conveyor's way back begins with the fall. isAction alone does not hold: a touch on the builder clears it.
  if (partType != PartType::Upgrades) _manager->departMoving = true;
  onDropped.Raise();
  Tweens::MoveY(object, _dropDownYDistance, kFallSeconds).OnComplete(this, [this] {
    // For other parts MoveDepartment raises onMove, which brings home each part outside the zone,
    // including those that fell along with a body. An upgrade moves no conveyor and so returns by
    // itself.
    partType == PartType::Upgrades ? RiseFromBelow() : _manager->MoveDepartment(false, partType);
  });
}

void DragShipSide::RiseFromBelow() {
  object.SetParent(_parentInit);
  // Placed 5 units under its slot, it comes up into view: a slot at local y 1 means a rise from -4
  // to 1.
  object.SetLocalPosition(Vec3(_initLocalPosition.x, _initLocalPosition.y - kRiseHeight, 0));
  Tweens::LocalMove(object, _initLocalPosition, kRiseSeconds).OnComplete(this, &DragShipSide::ResetPart);
}

void DragShipSide::ResetPart() {
  if (!_isPosition) PutOnConveyor(kPartResetSeconds);
}

void DragShipSide::IslandReset() {
  // Without a first frame the part has neither a stored home nor a manager, and has not been moved
  // by a finger.
  if (!_parentInit) return;
  _touchBegan = _isPosition = isPosToUpgrade = false;
  Tweens::Kill(object);
  PutOnConveyor(kIslandResetSeconds);
}

void DragShipSide::PutOnConveyor(float growSeconds) {
  miniBoatRb->Stop();
  miniBoatRb->SetKinematic(true);
  // The parent comes first, because the stored position is local to it.
  object.SetParent(_parentInit);
  object.SetLocalPosition(_initLocalPosition);
  object.SetAngle(0);
  Tweens::Scale(object, _initScale, growSeconds);
  _isOnPosition = false;
  // Frees isAction only; departMoving still keeps parts from being grabbed until the conveyor has
  // stopped.
  EndAction();
}

void DragShipSide::EndAction() { _manager->isAction = false; }

// Writes to the manager, not to the balloon, because ReleaseUpgrade reads the balloon's contact
// there.
void UpgradeAdd::NoteContact(Handle<Collider> other, bool touching) {
  const auto manager = ConstuctorManager::instance;
  if (manager && other->object.HasTag(ConstantsBoat::miniBoatTag)) manager->isPosToUpgrade = touching;
}

}  // namespace boats
