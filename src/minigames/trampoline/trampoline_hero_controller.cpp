/*
 * Creates the hero as a child of the game, places it for each showing, and translates the game's
 * state into animator parameters. The drag component is added and set up at creation, because both
 * ResetHero and SetActiveHero use it. SetActiveHero also supplies the foot offset and cloth height
 * from which the landing and pull animations are measured.
 */
#include "minigames/trampoline/trampoline_hero_controller.h"

#include "engine/animation/animator.h"
#include "minigames/trampoline/trampoline_hero_drag.h"

namespace boats {

void TrampolineHeroController::OnCreate() {
  CreateHeroInstance();
  // Leaves heroRiggidBody empty, which is what ShowIsland checks before it touches the hero.
  if (!heroTransform) return;
  ResetHero();
  SetActiveHero(false, 0, 0);
}

void TrampolineHeroController::CreateHeroInstance() {
  heroTransform = MiniGameHero::MakeChosenHero(_heroes, object);
  if (!heroTransform) return;
  heroRiggidBody = heroTransform.Get<Rigidbody>();
  _heroAnimator = heroTransform.GetInChildren<Animator>(Include::Inactive);
  _heroDrag = heroTransform.Add<TrampolineHeroDrag>();
  _heroDrag->SetupDrag(_trampolineController);
}

void TrampolineHeroController::ResetHero() {
  heroRiggidBody->Stop();
  heroRiggidBody->angularDrag = 0;
  heroTransform.SetPosition(_heroPosition.Position());
  heroTransform.SetRotation(_heroPosition.Rotation());
  heroTransform.SetLocalScale(_heroPosition.LocalScale());
  _heroDrag->ResetDrag();
  // The bounds are computed in ShowIsland, so the call made there replaces what OnCreate passed.
  _heroDrag->ResetDragBounds(_trampolineController->GetTampolineBounds());
}

void TrampolineHeroController::SetActiveHero(bool isActive, float heroOffsetY, float trampolineMiddlePosirionY) {
  if (!isActive) _heroDrag->ResetDrag();
  heroTransform.SetActive(isActive);
  // While hidden the body is kinematic, so forces don't move it.
  heroRiggidBody->SetKinematic(!isActive);
  _heroOffsetY = heroOffsetY;
  _trampolineMiddlePosition = trampolineMiddlePosirionY;
}

void TrampolineHeroController::SetAnimatorState(TrampolineStates heroState, int jumpPower) {
  using enum TrampolineStates;
  _heroAnimator->SetInteger("JumpPower", jumpPower);
  if (heroState == Landing) {
    _currentAnimatorState = HeroAnimatorState::Falling;
    // During a fall the trigger waits until the feet are less than the landing offset above the
    // cloth.
    if (IsLandingHero()) _heroAnimator->SetTrigger("Landing");
  } else if (heroState == Landed) {
    _currentAnimatorState = HeroAnimatorState::Staying;
    _heroAnimator->SetTrigger("Landing");
  } else if (heroState != Disabled && heroState != DragEnded) {
    _currentAnimatorState = heroState == Jumping    ? HeroAnimatorState::Jumping
                            : heroState == Dragging ? HeroAnimatorState::Dragging
                                                    : HeroAnimatorState::Staying;
    // Withdraws a landing trigger that was not used yet, so it can't start a landing in the middle
    // of a jump or drag.
    _heroAnimator->ResetTrigger("Landing");
  }
  if (heroState == Dragging) UpdateDragForce();
  UpdateHeroAnimatorState(_currentAnimatorState);
}

void TrampolineHeroController::UpdateDragForce() {
  // Positive when the feet are below the cloth: a depth of 0.6 out of 1 gives 2.4, cut to drag
  // power 2.
  const float pull = -FeetAboveCloth() / _maxDragForceDistance;
  _heroAnimator->SetInteger("DragPower", static_cast<int>(Lerp(0.f, kMaxDragPower, pull)));
}

void TrampolineHeroController::UpdateHeroAnimatorState(HeroAnimatorState state) {
  // Staying has no flag of its own; it is the three being false.
  _heroAnimator->SetBool("IsJumping", state == HeroAnimatorState::Jumping);
  _heroAnimator->SetBool("IsFalling", state == HeroAnimatorState::Falling);
  _heroAnimator->SetBool("IsDragging", state == HeroAnimatorState::Dragging);
}

}  // namespace boats
