/*
 * Slides one conveyor along its local x so that the wanted department stands at the boat, and
 * handles launch and resets. A part calls MoveDepartment once it is fitted or has fallen; the
 * target goes into _offSet, and the end of the slide runs EndMove, which lets parts be touched
 * again. _offSet also records which department was dealt with last, so tests on it must run before
 * CheckOffSet overwrites it. IslandClose turns the body into a sailing boat, and OnOpenReseter
 * undoes that from any state.
 */
#include "minigames/construction/constuctor_manager.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "minigames/construction/drag_ship_side.h"
#include "minigames/construction/fox_boat_move.h"
#include "minigames/construction/hero_drag.h"
#include "ride/hero/hero.h"
#include "ride/islands/island.h"
#include "shell/sound/sound.h"

namespace boats {
namespace {

constexpr int kAdvancesPerShow = 3;
constexpr float kHeroResetSeconds = 0.1f;

bool IsTaken(Object socket) { return socket && socket.ChildCount() > 0; }

}  // namespace

void ConstuctorManager::OnFirstFrame() {
  _goToRight = _cancelAllActions = false;
  // The conveyor sleeps while the island is closed.
  dragShipSides = constuctor.GetAllInChildren<DragShipSide>(Include::Inactive);
  _heroAnimator = hero.Get<Animator>();
  _heroAnimator->SetTrigger("Greet");
  resetHard = true;
}

void ConstuctorManager::OnPause(bool paused) {
  if (paused) EndMove();
}

// Relies on the order of a body's first four children: mast, propeller, big propeller, upgrades.
void ConstuctorManager::TakeSocketsOf(Object body) {
  constructMastPosition = body.Child(0);
  propellerPosition = body.Child(1);
  propellerBigPosition = body.Child(2);
  upgrades = body.Child(3);
}

void ConstuctorManager::MoveDepartment(bool next, PartType part) {
  // Both flags stay set until EndMove, which each path below reaches, at once or when its slide
  // ends.
  departMoving = isAction = true;
  if (!next) {
    sound->PlaySound();
    // Must run before onMove: that event takes the fallen part out of its socket, and with an
    // empty mast socket Previous would take a mast for one lost earlier and not slide back.
    Previous(part);
    onMove.Raise();
    return;
  }
  if (part == PartType::Upgrades) return EndMove();
  CheckOffSet(part);
  // Pretends that the propellers were just fitted, so Next goes one stop further. A mast refitted
  // beside a propeller gives -51 - 25.28 = -76.28, the upgrades, instead of -51.03.
  if (SkipsPropellers()) _offSet = _propellersPosition;
  if (part == PartType::Body) canDragHero = canJumpToBoat = true;
  Next();
}

void ConstuctorManager::CheckOffSet(PartType part) {
  switch (part) {
    case PartType::Body: _offSet = _bodyPosition; break;
    case PartType::Mast: _offSet = _mastPosition; break;
    case PartType::Upgrades: _offSet = _upgradesPosition; break;
    case PartType::Propellers: _offSet = _propellersPosition; break;
    case PartType::None: _offSet = _initOffSetOfConveer; break;
  }
}

bool ConstuctorManager::SkipsPropellers() const {
  return IsTaken(propellerBigPosition) || (IsTaken(propellerPosition) && _offSet == _mastPosition) ||
         _offSet == _upgradesPosition;
}

void ConstuctorManager::Next() {
  // Runs 1, 2, 0, so the builder shows off at the third advance, the sixth and so on.
  _counter = (_counter + 1) % kAdvancesPerShow;
  if (_counter == 0) _heroAnimator->SetTrigger("Show");
  sound->PlaySound();
  Tweens::Kill(constuctor);
  // _offSet is the stop of the part just fitted, and one width less is the next stop: after a
  // body, -0.04 - 25.28 = -25.32, close to the mast's -25.75.
  Tweens::LocalMoveX(constuctor, _offSet - _offSetToChangeConveer, _moveDepartmentTime)
      .OnComplete(this, &ConstuctorManager::EndMove);
}

void ConstuctorManager::Previous(PartType part) {
  // If a mast fell earlier and a propeller falls now, the conveyor stays at the mast, which is
  // still needed first.
  const bool mastComesFirst = _offSet == _mastPosition && !IsTaken(constructMastPosition) && part != PartType::Body;
  if (mastComesFirst) return EndMove();
  CheckOffSet(part);
  sound->PlaySound();
  Tweens::LocalMoveX(constuctor, _offSet, _moveDepartmentTime).OnComplete(this, [this, part] {
    if (part == PartType::Body) {
      canJumpToBoat = false;
      canDragHero = true;
    }
    EndMove();
  });
}

void ConstuctorManager::IslandClose() {
  isAction = canJumpToBoat = resetHard = false;
  isOnBoat = true;
  SetLaunched(true);
  // Taken before the unparenting below, which leaves the building spot without a child.
  const Object boat = object.Child(0);
  _boatMove = boat.Add<FoxBoatMove>();
  object.GetInParent<Island>()->Close();

  boat.SetParent(nullptr);
  hero.SetParent(boat);
  hero.SetPosition(heroPos.Position());
  _heroAnimator->SetBool("IsOnBoat", true);
  Input::SetMultiTouchEnabled(true);
  if (Hero::instance) Hero::instance->PlayRandomFun();
  _myTween = Tweens::DelayedCall(_waitForMove, this, [this] { _goToRight = true; });
}

void ConstuctorManager::SetLaunched(bool launched) {
  if (const auto yard = object.GetInParent<Animator>()) yard->SetBool("Hit", launched);
}

void ConstuctorManager::ResetConveer() {
  Tweens::Kill(constuctor);
  _offSet = _initOffSetOfConveer;
  if (!isOnBoat) OnOpenReseter();
  // Comes after OnOpenReseter, which switches multi-touch off.
  Input::SetMultiTouchEnabled(true);
  SetLocalPositionX(constuctor, _offSet);
  EndMove();
  jumping = canJumpToBoat = false;
}

void ConstuctorManager::OnOpenReseter() {
  // A launched boat gets past this because IslandClose cleared resetHard, and a jump in mid-air
  // because jumping is set.
  if (_cancelAllActions && resetHard && !jumping) return;
  Input::SetMultiTouchEnabled(false);
  _offSet = _initOffSetOfConveer;
  Tweens::Kill(this);
  _myTween.Kill();
  // Must precede ResetHero and the loop: FoxBoatMove switches the bodies back on by walking the
  // boat's children, and would miss whatever had been taken out of the boat.
  if (const auto mover = std::exchange(_boatMove, nullptr)) mover->DestroyNow();
  isOnBoat = _goToRight = _cancelAllActions = canJumpToBoat = jumping = isPosToUpgrade = false;
  canDragHero = resetHard = true;
  EndMove();
  SetLaunched(false);
  ResetHero();
  for (const auto& part : dragShipSides) part->IslandReset();
}

void ConstuctorManager::ResetHero() {
  // Ends a drag or jump first, or it would pull him away from the place set below.
  hero.Get<HeroDrag>()->Stop();
  hero.SetParent(_initHero.Parent());
  hero.SetLocalPosition(_initHero.LocalPosition());
  hero.SetAngle(0);
  Tweens::Scale(hero, Vec2(_baseScale), kHeroResetSeconds);
  hero.Get<Animator>()->Rebind();
}

}  // namespace boats
