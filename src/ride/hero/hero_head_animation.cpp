#include "ride/hero/hero_head_animation.h"

#include "engine/animation/animator.h"
#include "ride/hero/hero.h"

namespace boats {

void HeroHeadAnimation::OnFirstFrame() {
  _hero = Hero::instance;
  _hero->heroAnimation->On("EnableHeadAnimation", this, &HeroHeadAnimation::EnableHeadAnimation);
  _hero->heroAnimation->On("DisableHeadAnimation", this, &HeroHeadAnimation::DisableHeadAnimation);
}

void HeroHeadAnimation::Tickle() {
  if (_hero && canPlayAnimation) _hero->PlayOnPaintAnim();
}

}  // namespace boats
