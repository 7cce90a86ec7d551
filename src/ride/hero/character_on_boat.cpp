#include "ride/hero/character_on_boat.h"

#include "engine/tween/tweens.h"
#include "ride/islands/island.h"

namespace boats {
namespace {

constexpr float kGreetingLead = 5;
constexpr float kOutOfSightAstern = 17;  // Even on a wide screen.

}  // namespace

void CharacterOnBoat::OnFirstFrame() {
  _boat = BoatDrag::instance;
  _animator = object.Get<Animator>();
}

void CharacterOnBoat::OnPhysicsStep() {
  if (!_boat) return;
  const float lead = object.Position().x - _boat->object.Position().x;
  if (lead > kGreetingLead && !_goAway) Greet();
  Tweens::Kill(this);
  Tweens::Value(this, _smoothHeroMoves, _speed, _speed, [this](float share) { _smoothHeroMoves = share; });
  if (_goAway && _boat->rigid->velocity.x < 0) PullAway();
  _cameIntoSight = _cameIntoSight || lead > -kOutOfSightAstern;
  // One that the boat rushed past before it came into sight stays in its open water, out of sight astern. One that
  // came into sight may still be in view there, and goes only when it is left out of sight.
  const bool leftBehind =
      _cameIntoSight ? lead < -kOutOfSightAstern : _boat->object.Position().x > _openWater.y + kOutOfSightAstern;
  if (lead > _offSetToDestroy || leftBehind || Island::opened) object.Destroy();

  // The boat that backs up in this step sends it off in this step.
  const float wanted = _boat->object.LocalPosition().x + _offSetX;
  const float target = _pulledAway ? wanted : KeptToOpenWater(wanted);
  const Vec3 _offSetPos(target, _initY, _initZ);
  object.SetPosition(Lerp(object.Position(), _offSetPos, _smoothHeroMoves));
  // The boat carries it along, so its place is kept to the water as well as its aim.
  KeepToOpenWater();
  StayLevel();
}

void CharacterOnBoat::Greet() {
  _goAway = true;
  _animator->SetTrigger(greet);
  Tweens::DelayedCall(_waitToGreet, object, [self = Handle<CharacterOnBoat>(this)] { self->PullAway(); }).SetUnscaled();
}

float CharacterOnBoat::KeptToOpenWater(float x) const {
  const Vec2 room = _openWater + _halfLength * Vec2(1, -1);
  return room.x < room.y ? std::clamp(x, room.x, room.y) : x;
}

void CharacterOnBoat::KeepToOpenWater() {
  if (!_pulledAway) SetPositionX(object, KeptToOpenWater(object.Position().x));
}

void CharacterOnBoat::StayLevel() {
  SetPositionY(object, _initY);
  object.SetEuler(Vec3(0));
}

}  // namespace boats
