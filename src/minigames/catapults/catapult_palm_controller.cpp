/*
 * Catches a boat, holds it to the palm's top while the finger drags, and shoots it off when the
 * drag ends. Entering the trigger starts a glide to the top, whose end sets the state to Tied;
 * OnPhysicsStep then does its work until the drag is over and ReleaseBoat takes over.
 * ResetCatapultPalm closes the circle: it sets Untied and, once the boat is clear, switches the
 * trigger on again. LetGo breaks off whatever stage is under way and leaves Done, so a reset has
 * to follow before another catch.
 */
#include "minigames/catapults/catapult_palm_controller.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "ride/islands/island.h"
#include "ride/zones/boat_detection.h"
#include "shell/sound/sound.h"

namespace boats {
namespace {

constexpr float kLeavesTurnSpeed = 0.5f;

}  // namespace

void CatapultPalmController::OnCreate() {
  _boxCollider = object.Get<BoxCollider>();
  _topPointRigidbody = _topPointTransform.Get<Rigidbody>();
  _topPointSpringJoint = _topPointTransform.Get<SpringJoint>();
  _topPointFixedJoint = _topPointTransform.Get<FixedJoint>();
  _sound = object.Get<Sound>();
  _stretchEvent = {this, &CatapultPalmController::PlayStretchingSound};
  // An island that opens takes the boat to its berth.
  Island::onOpenAction.Add(this, [this] {
    // LetGo stops the running routines, so the reset has to start after it.
    LetGo();
    StartRoutine(ResetCatapultPalm());
  });
}

void CatapultPalmController::OnEnable() { StartRoutine(ResetCatapultPalm()); }

void CatapultPalmController::OnDisable() { LetGo(); }

void CatapultPalmController::LetGo() {
  // A glide left running would tie the boat at its end and undo the Done set below.
  _glide.Kill();
  StopAllRoutines();
  if (_topPointFixedJoint) _topPointFixedJoint->SetEnabled(false);
  _currentState = CatapultStates::Done;
}

void CatapultPalmController::OnTriggerEnter(Handle<Collider> other) {
  const auto boat = TaggedBoat(other);
  if (!boat || _currentState != CatapultStates::Untied) return;
  if (boat->object.Position().y < other->object.Position().y) return;
  _boatRigidbody = boat->rigid;
  // Off until the next reset ends: the state stays Untied during the glide, so another entry would
  // start a second catch.
  _boxCollider->SetEnabled(false);
  const float speed = _boatRigidbody->velocity.x;
  // At exactly 0.5 the last direction stands; a speed of 2 sets true, and 0 or -2 sets false.
  if (speed != kLeavesTurnSpeed) _psDirectedStraight = speed > kLeavesTurnSpeed;
  PlayParticles(_psDirectedStraight);
  _glide.Kill();
  // The speed that the boat would gather meanwhile would jerk the palm at the tie.
  _glide = Tweens::Move(boat->object, _topPointTransform.Position2D(), _tieFixedJointDelay)
               .OnUpdate(_boatRigidbody, &Rigidbody::Stop)
               .OnComplete(this, &CatapultPalmController::TieBoatToPalm);
}

void CatapultPalmController::TieBoatToPalm() {
  if (!_boatRigidbody) return;
  // The body is set before the joint is switched on, so that the joint does not start with an
  // earlier one.
  _topPointFixedJoint->connectedBody = _boatRigidbody;
  _topPointFixedJoint->SetEnabled(true);
  _canPlayStretchSound = true;
  _currentState = CatapultStates::Tied;
}

void CatapultPalmController::OnPhysicsStep() {
  if (_currentState != CatapultStates::Tied) return;
  // A finger lifted during the glide counts too: the first step after the tie then releases the
  // boat.
  if (!BoatDrag::instance || !BoatDrag::instance->isDraging) return UntieBoatFromPalm();
  if (_canPlayStretchSound) _stretchEvent();
  EnableStretchSound();
  BoatLookAt(_point4Transform);
  ClampOnDrag();
}

void CatapultPalmController::PlayStretchingSound() {
  PlayAlone(_stretchSoundIndex);
  _canPlayStretchSound = false;
}

void CatapultPalmController::EnableStretchSound() {
  const float x = _topPointTransform.LocalPosition().x;
  // Only x counts, with both edges included; the rect's y range is not looked at.
  if (x >= _stretchSoundRect.min.x && x <= _stretchSoundRect.max.x) _canPlayStretchSound = true;
}

void CatapultPalmController::PlayAlone(int soundIndex) {
  _sound->StopSoundClip();
  _sound->PlaySoundClip2(soundIndex, 1);
}

void CatapultPalmController::BoatLookAt(Object target) {
  if (!_boatRigidbody) return;
  const float angle = AngleOf(_boatRigidbody->Position() - target.Position2D());
  _boatRigidbody->freezeRotation = false;
  // The torque is zero at an angle of 90, with the boat straight above the target, and grows to
  // either side: at 120 and a rotation speed of 180 it is 30 * 180 = 5400 times the step.
  _boatRigidbody->AddTorque((angle - 90) * _boatRotationSpeed * Time::kPhysicsStep);
}

void CatapultPalmController::ClampOnDrag() {
  const Vec2 place = _topPointTransform.LocalPosition();
  // Inside the rect the top is left to the physics; a place outside it is moved to the nearest
  // edge.
  if (!_wideRect.Contains(place))
    _topPointTransform.SetLocalPosition(Vec3(glm::clamp(place, _wideRect.min, _wideRect.max), 0));
}

void CatapultPalmController::UntieBoatFromPalm() {
  if (!_boatRigidbody) return;
  StartRoutine(ReleaseBoat());
  // Done keeps the next physics steps from starting a second release while ReleaseBoat waits out
  // its delay.
  _currentState = CatapultStates::Done;
}

Routine CatapultPalmController::ReleaseBoat() {
  co_await Seconds(_releaseFixedJointDelay);
  // The tie goes before the impulse, which would otherwise drag the palm's top along with the
  // boat.
  _topPointFixedJoint->SetEnabled(false);
  AddForceToBoat();
  PlayAlone(_boatReleaseSoundIndex);
  co_await ResetCatapultPalm();
}

void CatapultPalmController::AddForceToBoat() {
  if (!_boatRigidbody) return;
  const float pull = _topPointTransform.Position().x - _point4Transform.Position().x;
  _psDirectedStraight = pull <= 0;
  // With the top 3 left of the point, a rect 12 wide and speeds of 10 to 50, the share is 3 / 6 =
  // 0.5 and the boat gets an impulse of 30 to the right. With no pull it still gets the least
  // speed, also to the right.
  const float speed = Lerp(_minBoatForceSpeed, _maxBoatForceSpeed, std::abs(pull) / (_wideRect.Width() / 2));
  _boatRigidbody->AddImpulse({_psDirectedStraight ? speed : -speed, 0});
  PlayParticles(_psDirectedStraight);
}

Routine CatapultPalmController::ResetCatapultPalm() {
  co_await Seconds(_resetCatapultPalmDelay);
  _topPointRigidbody->linearDrag = _topPointRigidLinearDrag;
  _topPointSpringJoint->frequency = _topPointSpringFreq;
  _topPointSpringJoint->SetEnabled(true);
  _topPointFixedJoint->SetEnabled(false);
  _psDirectedStraight = true;
  _canPlayStretchSound = false;
  // The state allows a catch from here on, but none can happen until the trigger is switched on
  // below.
  _currentState = CatapultStates::Untied;
  // After a weak shot the boat is still here, and would be caught again and again.
  while (IsBoatInReach()) co_await NextFrame();
  _boxCollider->SetEnabled(true);
}

bool CatapultPalmController::IsBoatInReach() const {
  // Before the first catch there is no boat to wait for, so the reset arms the trigger at once.
  return _boatRigidbody && _boatRigidbody->object.Get<Collider>()->Bounds().Overlaps(_boxCollider->Bounds());
}

void CatapultPalmController::PlayParticles(bool directedStraight) {
  _leavesParticleSystem->forceX = directedStraight ? _forceOverLifeTimeX : -_forceOverLifeTimeX;
  _leavesParticleSystem->Play();
}

}  // namespace boats
