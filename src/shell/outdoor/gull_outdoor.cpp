/*
 * Sends gulls on repeated visits to a garage. While the gate is open, the pooler takes one waiting
 * gull per physics step, prepares it and switches it on. That starts Visit, which leads the gull
 * through flight, landing, rest and departure and puts it back in the pool. Each change of state
 * goes through Enter, which keeps the animator's flags and the sounds in step.
 */
#include "shell/outdoor/gull_outdoor.h"

#include "engine/tween/tweens.h"
#include "shell/outdoor/garage_menu_object.h"
#include "shell/sound/sounds_player.h"

namespace boats {
namespace {

constexpr float _tweenDurationRatio = 0.1f;
constexpr float _gullWaitingInterval = 3;
constexpr Vec3 _angleLeft{0, 180, 0};
constexpr float kSecondsAway = 2;
constexpr Vec3 kSpawnPoint{0, 14, 0};

// The time grows with the distance, so the average speed is the same for all flights: 10 units
// take 10 * 0.1 * 2 = 2 s.
float FlightSeconds(Vec3 from, Vec3 to) { return glm::distance(from, to) * _tweenDurationRatio * 2; }

}  // namespace

void GullOutdoor::OnCreate() {
  _audioSource->clip = _flight;
  gullAnimator->keepStateOnDisable = true;
  object.SetActive(false);
}

void GullOutdoor::OnEnable() { StartRoutine(Visit()); }

void GullOutdoor::OnDisable() {
  StopAllRoutines();
  Tweens::Kill(object);
  // Gives the perch up, so that ChoosePerch can offer it to another gull.
  _target = nullptr;
}

Routine GullOutdoor::Visit() {
  const float delay = Random::Range(_minRespawnDelay, _maxRespawnDelay);
  _target = gullOutdoorPooler->ChoosePerch();
  const Vec3 perch = _target.LocalPosition();
  gullSpriteTransform.SetLocalEuler(perch.x < 0 ? _angleLeft : Vec3(0));
  _endPosition = perch.x < 0 ? _endPositionLeft : _endPositionRight;

  const Tween fromStartToTarget = FlyTo(perch);
  // With a ratio of 0.85, a flight of 2 s turns into a landing after 1.7 s.
  co_await fromStartToTarget.Reaching(_landingRatio * fromStartToTarget.Duration());
  Enter(States::Landing);
  co_await fromStartToTarget.Completion();
  Enter(States::Idle);
  co_await Seconds(_gullWaitingInterval);

  // A gull that was shooed has gone already, and only keeps to the schedule.
  Leave();
  // Reckoned from the perch instead of awaiting a tween, because after a tap Leave starts none
  // here.
  co_await Seconds(FlightSeconds(perch, _endPosition) + delay);
  Enter(States::End);
  co_await Seconds(kSecondsAway);
  gullOutdoorPooler->TakeBack(this);
  // Has to come last: switching off runs OnDisable, which stops this very routine.
  object.SetActive(false);
}

Tween GullOutdoor::FlyTo(Vec3 place) {
  Enter(States::Flight);
  return Tweens::LocalMove(object, place, FlightSeconds(object.LocalPosition(), place));
}

void GullOutdoor::Leave() {
  // Taps in the air or during landing do nothing, and a second call finds the state already at
  // Flight.
  if (_currentState == States::Idle) FlyTo(_endPosition).SetEase(Ease::Linear);
}

void GullOutdoor::OnPointerClick(const PointerEvent&) { Leave(); }

void GullOutdoor::Enter(States state) {
  _currentState = state;
  if (state == States::End) return;
  gullAnimator->SetBool("stateIdle", state == States::Idle);
  gullAnimator->SetBool("stateLanding", state == States::Landing);
  gullAnimator->SetBool("stateFlight", state == States::Flight);
  if (state == States::Flight) return _audioSource->Play();
  _audioSource->Stop();
  SoundsPlayer::Play(state == States::Idle ? _squeak : _landing);
}

void GullOutdoor::OnPhysicsStep() {
  // A visit goes on after the gate has closed, and may start the flight sound again, so this is
  // repeated at each step.
  if (!garage->isOpenGate) _audioSource->Stop();
}

void GullOutdoorPooler::OnCreate() {
  for (int i = 0; i < _gullCount; ++i) TakeBack(Instantiate(_gullPrefab, _parentTransform).Get<GullOutdoor>());
}

void GullOutdoorPooler::OnPhysicsStep() {
  if (!garage->isOpenGate || _pooledGulls.empty()) return;
  const auto gull = _pooledGulls.back();
  _pooledGulls.pop_back();
  // Place, pool and garage are set before the gull is switched on, since Visit measures its flight
  // from here and asks the pool for a perch.
  gull->object.SetLocalPosition(kSpawnPoint);
  gull->gullOutdoorPooler = this;
  gull->garage = garage;
  gull->object.SetActive(true);
}

Object GullOutdoorPooler::ChoosePerch() const {
  std::vector<Object> free = _targets;
  // Waiting gulls have no perch and so remove nothing. With all perches taken, one is shared.
  for (const auto& gull : _parentTransform.GetAllInChildren<GullOutdoor>()) std::erase(free, gull->Perch());
  return GetRandomElement(free.empty() ? _targets : free);
}

}  // namespace boats
