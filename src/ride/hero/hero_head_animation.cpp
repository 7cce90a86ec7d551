/*
 * Passes a click or a pointer entering the head on to the hero's cough or sneeze, but only while
 * the garage's painting department is current.
 */
#include "ride/hero/hero_head_animation.h"

#include "engine/animation/animator.h"
#include "garage/departments.h"
#include "ride/hero/hero.h"

namespace boats {

void HeroHeadAnimation::OnFirstFrame() {
  _hero = Hero::instance;
  // Animator events of these names open and close the gate that Tickle checks.
  _hero->heroAnimation->On("EnableHeadAnimation", this, &HeroHeadAnimation::EnableHeadAnimation);
  _hero->heroAnimation->On("DisableHeadAnimation", this, &HeroHeadAnimation::DisableHeadAnimation);
}

void HeroHeadAnimation::Tickle() {
  const auto garage = DepartmentsController::instance;
  const bool isPainting = garage && garage->currentDepartmentIndex == DepartmentsController::kPainting;
  if (_hero && isPainting && canPlayAnimation) _hero->PlayOnPaintAnim();
}

}  // namespace boats
