/*
 * Answers the boat's collider, recognised by its tag, by switching the hero's whale fun or playing
 * its eating state; without a hero nothing happens.
 */
#include "ride/hero/hero_triggers.h"

#include "common/constants_boat.h"
#include "engine/physics/collider.h"
#include "ride/hero/hero.h"

namespace boats {
namespace {

bool IsBoatWithHero(Handle<Collider> collider) {
  return Hero::instance && collider && collider->object.HasTag(ConstantsBoat::boatTag);
}

}  // namespace

void HeroWhaleFun::OnTriggerEnter(Handle<Collider> other) {
  if (IsBoatWithHero(other)) Hero::instance->EnableWhaleFun();
}

void HeroWhaleFun::OnTriggerExit(Handle<Collider> other) {
  if (IsBoatWithHero(other)) Hero::instance->DisableWhaleFun();
}

void PlayHeroAnimation::OnTriggerEnter(Handle<Collider> other) {
  if (!IsBoatWithHero(other)) return;
  // With an `objectCount` of 2, two entries feed the hero and the third switches the area off.
  if (count == objectCount) return object.SetActive(false);
  Hero::instance->PlayAnimation("Eats");
  ++count;
}

}  // namespace boats
