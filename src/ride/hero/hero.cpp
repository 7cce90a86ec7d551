/*
 * Turns the boat's motion, the water level and touches into animator parameters and states, frame
 * by frame. Water is handled before speed and rise or fall, because both of those read
 * `isUnderWater`. Runs and jumps are tweens whose completion callbacks put the sorting order,
 * tail, animator speed and activity tracking right. The coloring methods add a head component and
 * a collider for the time of the visit and take them off again at its end.
 */
#include "ride/hero/hero.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "ride/boat/boat_drag.h"
#include "ride/hero/hero_eat.h"
#include "ride/hero/hero_head_animation.h"
#include "ride/hero/stalking_eyes.h"

namespace boats {
namespace {

constexpr int kOnBoatOrder = -5;
// The hero starts at this order in OnCreate and keeps it until SetOnBoatOrder(true), which Run
// calls on arrival when asked to.
constexpr int kAshoreOrder = -20;
constexpr float kSecondsToBoredom = 7;
constexpr float kCrouchSeconds = 0.2f;
constexpr float kJumpAshoreSpeed = 1.4f;

// The boat's speeds at which a mood begins and ends.
constexpr float kBackwardsFrom = -5;
// Each mood ends at a milder speed than it begins, so that a speed hovering near one limit does
// not make it flicker. At -4 `isMovedBack` stays as it was, and at 12 so does `isFastest`.
constexpr float kBackwardsUntil = -3;
constexpr float kFastestFrom = 15;
constexpr float kFastestUntil = 10;
constexpr float kCalmRiseOrFall = 10;

constexpr float kHeadRadius = 2.9f;
constexpr Vec2 kHeadOffset{-0.2f, -0.25f};
constexpr float kEyesReturnSeconds = 0.5f;
constexpr int kPastesPerDislike = 10;

constexpr const char* kVariant = "random";
constexpr const char* kSneeze = "Sneeze";
constexpr const char* kCough = "Cough";
constexpr const char* kIsFollowing = "IsFollowingColoring";
constexpr const char* kLike = "LikeColoring";
constexpr const char* kDontLike = "DontLikeColoring";

}  // namespace

void Hero::OnCreate() {
  instance = this;
  SetOnBoatOrder(false);
  heroAnimation = object.Get<Animator>();
  heroAnimation->keepStateOnDisable = true;
  SetBoolAnimation("isFinish", false);
  stalkingEyes = object.Get<HeroStalkingEyes>();
}

void Hero::OnEnable() {
  RebindHeroAnimator();
  // Restarts the boredom clock, so time spent disabled does not count towards it.
  ResetActivity();
}

void Hero::OnFrame() {
  const bool touched = Input::TouchCount() > 0;
  // Every frame without a finger counts as a release here; `_touchBegan` lets just the first one
  // after a touch through.
  TrackActivity(touched, !touched);
  ReactToWater();
  if (!BoatDrag::instance) return;
  const Vec2 velocity = BoatDrag::instance->rigid->velocity;
  ReactToSpeed(velocity.x);
  ReactToRiseAndFall(velocity.y);
}

void Hero::ReactToWater() {
  if (object.Position().y <= _waterLevel) {
    // The exchange gives the old value, so the plunge is played once, on the frame of entry, and
    // not restarted on each frame below the surface.
    if (!std::exchange(isUnderWater, true)) PlayAnimation(underWaterStart);
    SetBoolAnimation("isUnderWater", true);
    HeroEat::Allow(false);
  } else if (std::exchange(isUnderWater, false)) {
    SetBoolAnimation("isUnderWater", false);
    SetBoolAnimation("isSpattering", true);
    HeroEat::Allow(true);
  }
}

void Hero::ReactToSpeed(float speed) {
  // Stands before the water check so that moving backwards can end under water, while no speed
  // mood can begin there.
  if (speed > kBackwardsUntil) SetBoolAnimation("isMovedBack", false);
  if (isUnderWater) return;
  if (speed < kBackwardsFrom) SetBoolAnimation("isMovedBack", true);
  if (speed >= kFastestFrom) SetBoolAnimation("isFastest", true);
  if (speed < kFastestUntil) SetBoolAnimation("isFastest", false);
}

void Hero::ReactToRiseAndFall(float speed) {
  if (std::abs(speed) >= velocityForFrighteningAnimation && !isUnderWater) {
    // Cake is not interrupted by a fright, and `isFearing` keeps its value meanwhile.
    if (IsIn("Cake")) return;
    SetBoolAnimation("isFearing", true);
    if (speed > 0) {
      PlayAnimation(severeFright);
    } else {
      SetIntAnimation(kVariant, Random::Range(0, 2));
    }
  }
  // The calm band is narrower than the fright limit: with the default of 20, a speed of 15 neither
  // starts fear nor ends it. Fear also outlasts the calm while the severe fright state is still
  // showing.
  const bool calm = speed > -kCalmRiseOrFall && speed <= kCalmRiseOrFall;
  if (calm && !IsIn(severeFright)) SetBoolAnimation("isFearing", false);
}

void Hero::SetOnBoatOrder(bool value) {
  object.Get<SortingGroup>()->sortingOrder = value ? kOnBoatOrder : kAshoreOrder;
}

void Hero::Run(float xPos, float duration, bool changeOrder) {
  SetBoolAnimation("isRun", true);
  PlayAnimation(run);
  Tweens::MoveX(object, xPos, duration).SetEase(Ease::Linear).StepWithPhysics().OnComplete(this, [=, this] {
    // The order changes on arrival, not at the start, so the hero is drawn at its old depth for
    // the whole run.
    if (changeOrder) SetOnBoatOrder(true);
    SetBoolAnimation("isRun", false);
  });
}

void Hero::Jump(Vec3 toPos, float power, float duration, Object parent, bool local) {
  // The new parent comes first, since a local jump measures `toPos` in that parent's space.
  object.SetParent(parent);
  Jump(toPos, power, duration, local);
}

void Hero::Jump(Vec3 toPos, float power, float duration, bool local) {
  PlayAnimation(jumpToBoat);
  if (!local) {
    ShowTail(true);
    heroAnimation->speed = kJumpAshoreSpeed;
  }
  // The animation starts at once but the body leaves the ground 0.2 seconds later, which leaves
  // time for the crouch. The raised animator speed of a jump ashore already applies during that
  // wait.
  const auto leap = local ? &Hero::JumpAboard : &Hero::JumpAshore;
  Timeout(this, kCrouchSeconds, [=, this] { (this->*leap)(toPos, power, duration); });
}

void Hero::JumpAboard(Vec3 toPos, float power, float duration) {
  Tweens::LocalJump(object, toPos, power, 1, duration);
  // Lasts as long as the jump, so its completion marks the landing. Until then
  // `canChangeActivityState` is left alone, and on a first boarding TrackActivity therefore
  // ignores touches.
  Tweens::LocalRotate(object, Vec3(0), duration).OnComplete(this, [this] {
    ShowTail(false);
    ResetActivity();
    canChangeActivityState = true;
  });
}

void Hero::JumpAshore(Vec3 toPos, float power, float duration) {
  Tweens::Jump(object, toPos, power, 1, duration);
  // Landing ends the faster playback that Jump set.
  Tweens::Rotate(object, Vec3(0), duration).OnComplete(this, [this] { heroAnimation->speed = 1; });
}

void Hero::ShowTail(bool shown) {
  // The tail is optional.
  if (heroTail) heroTail.SetActive(shown);
}

void Hero::Cake() {
  if (!isUnderWater) SetAnimationTrigger("cakeTrigger");
}

int Hero::PlayRandomFun() {
  const int variant = Random::Range(0, 2);
  SetAnimationTrigger("funTrigger");
  SetIntAnimation(kVariant, variant);
  return variant;
}

void Hero::PlayAnimation(std::string_view name) { heroAnimation->Play(name); }
void Hero::PlayAnimationFromBeginning(std::string_view name) { heroAnimation->Play(name, 0.f); }
void Hero::SetBoolAnimation(std::string_view name, bool enable) { heroAnimation->SetBool(name, enable); }
void Hero::SetIntAnimation(std::string_view name, int number) { heroAnimation->SetInteger(name, number); }
void Hero::SetAnimationTrigger(std::string_view triggerName) { heroAnimation->SetTrigger(triggerName); }
void Hero::ResetTriggerParameter(std::string_view triggerName) { heroAnimation->ResetTrigger(triggerName); }
void Hero::RebindHeroAnimator() { heroAnimation->Rebind(); }
std::string Hero::GetCurrentClipName() const { return heroAnimation->StateName(); }

bool Hero::CheckCurrentAnimatorStateName(int layerIndex, std::string_view stateName) const {
  return heroAnimation->StateName(layerIndex) == stateName;
}

void Hero::ChangeHeroActivityOnEditor() { TrackActivity(Input::PointerDown(), Input::PointerUp()); }

// A touch clears both flags, so boredom cannot set in while the finger stays down. The release
// sets both and stamps the time. Released at 20 s, the hero gets bored just after 27 s and, if
// still left alone, draws a new variant after 34 s.
void Hero::TrackActivity(bool pressed, bool released) {
  if (!canChangeActivityState) return;
  if (pressed && _canBeActive) {
    _touchBegan = true;
    OnActivity();
  } else if (released && _touchBegan) {
    _touchBegan = false;
    CanBeInactive();
  } else if (_canBeInactive && Time::Now() > _timeEndTapOrDrag + kSecondsToBoredom) {
    OnInactivity();
  }
}

void Hero::OnActivity() {
  onActivityAction.Raise();
  _canBeActive = _canBeInactive = false;
  SetBoolAnimation("isBored", false);
}

void Hero::OnInactivity() {
  onInactivityAction.Raise();
  // `_canBeInactive` stays true and the clock restarts below, which is what makes boredom repeat.
  _canBeActive = true;
  SetIntAnimation(kVariant, Random::Range(0, 3));
  SetBoolAnimation("isBored", true);
  _timeEndTapOrDrag = Time::Now();
}

void Hero::ResetActivity() {
  CanBeInactive();
  if (heroAnimation) SetBoolAnimation("isBored", false);
}

void Hero::CanBeInactive() {
  // Both ways are open from here: a touch counts as activity, and enough waiting counts as
  // boredom.
  _canBeActive = _canBeInactive = true;
  _timeEndTapOrDrag = Time::Now();
}

// Needs an ExitFromColoring before the next call, because the two handles remember just the latest
// head component and collider.
void Hero::SetUpColoring() {
  RebindHeroAnimator();
  SetBoolAnimation("IsInColoring", true);
  stalkingEyes->SetEnabled(true);
  ResetActivity();
  headAnimation = object.Add<HeroHeadAnimation>();
  _headCollider = AddCircle(object, kHeadRadius, kHeadOffset);
}

void Hero::ExitFromColoring() {
  RebindHeroAnimator();
  stalkingEyes->ResetEyes();
  stalkingEyes->SetEnabled(false);
  ResetActivity();
  // The handle is emptied before the component goes, so a second exit finds nothing to destroy.
  if (headAnimation) std::exchange(headAnimation, nullptr)->Destroy();
  if (_headCollider) std::exchange(_headCollider, nullptr)->Destroy();
}

void Hero::EnableStalking(Object target) {
  stalkingEyes->SetTarget(target);
  stalkingEyes->EnableStalking();
  SetBoolAnimation(kIsFollowing, true);
}

void Hero::DisableStalking() {
  // Following stops before the eyes are sent back, or Follow would pull the pupils away from the
  // returning tween.
  stalkingEyes->DisableStalking();
  stalkingEyes->SetTarget(nullptr);
  stalkingEyes->ResetEyesPosition(kEyesReturnSeconds);
  SetBoolAnimation(kIsFollowing, false);
}

void Hero::PlayAnimOnPaste() {
  if (!IsIn(_followingInside) && !IsIn(_followingEnter)) return;
  // One paste in ten is disliked, when the draw from 0 to 9 gives 0. The others set a variant from
  // 0 to 3 before the trigger that uses it.
  if (Random::Range(0, kPastesPerDislike) == 0) return SetAnimationTrigger(kDontLike);
  SetIntAnimation(kVariant, Random::Range(0, 4));
  SetAnimationTrigger(kLike);
}

void Hero::PlayOnPaintAnim() {
  // A tickle during a cough or sneeze is dropped, so rubbing the head does not restart the
  // animation over and over.
  if (!IsIn(kCough) && !IsIn(kSneeze)) PlayAnimation(Random::Chance(0.5f) ? kCough : kSneeze);
}

void Hero::ResetColoringTriggerParameters() {
  ResetTriggerParameter(kLike);
  ResetTriggerParameter(kDontLike);
}

}  // namespace boats
