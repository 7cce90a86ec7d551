/*
 * Decides what becomes of food held at the hero's mouth. OnTriggerStay remembers a held eatable
 * piece in `entered` and opens the mouth; OnFrame waits for the finger to let go, then leaves the
 * piece to the boat or has it eaten. `_isEating` and `_isArguing` keep new offers out while the
 * hero is busy.
 */
#include "ride/hero/hero_eat.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "ride/cargo/drop_to_boat.h"
#include "ride/cargo/object_drag.h"
#include "ride/hero/hero.h"

namespace boats {
namespace {

constexpr float kArguingSeconds = 1;
constexpr float kChewingSeconds = 1;
constexpr float kSecondsToBite = 0.25f;
constexpr float kJumpPower = 1;
constexpr float kJumpSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.7f;
constexpr float kRegrowSeconds = 0.3f;

bool GoesIntoTheBoat(Handle<ObjectDrag> food) {
  return food->isDroppedToBoat || (DropToBoat::Instance && DropToBoat::Instance->GetEntered() == food);
}

}  // namespace

void HeroEat::Allow(bool allowed) {
  if (instance) instance->isActive = allowed;
}

void HeroEat::OnCreate() {
  instance = this;
  eatCollider = object.Get<BoxCollider>();
}

// Works on staying, not on entering, so food that arrived while the hero was busy is noticed once
// the flags clear.
void HeroEat::OnTriggerStay(Handle<Collider> other) {
  if (!isActive || entered || _isEating || _isArguing || Hero::instance->heroAnimation->GetBool("isFearing")) return;
  const auto offered = other->object.Get<ObjectDrag>();
  if (!offered || !offered->IsTouching()) return;
  if (!offered->IsEatable()) return Refuse();
  entered = offered;
  entered->eating = true;
  Mouth(true);
}

void HeroEat::OnTriggerExit(Handle<Collider> other) {
  if (!entered) return;
  entered->eating = false;
  if (!other || other->object != entered->object) return;
  entered->SetScale(1, kRegrowSeconds);
  ForgetEntered();
}

void HeroEat::OnFrame() {
  // Under water or during the cake the decision is put off, and `entered` is kept.
  if (!entered || entered->IsTouching() || Hero::instance->isUnderWater || Hero::instance->IsIn("Cake")) return;
  if (GoesIntoTheBoat(entered)) return ForgetEntered();
  // Emptied first, so the next frame cannot eat the same piece again.
  Eat(std::exchange(entered, nullptr));
}

void HeroEat::Refuse() {
  // Without this flag the refusal would restart at each trigger step for as long as the thing is
  // held there.
  _isArguing = true;
  Hero::instance->PlayAnimation(Hero::instance->no);
  CallLater("StopArguing", kArguingSeconds, [this] { _isArguing = false; });
}

void HeroEat::ForgetEntered() {
  std::exchange(entered, nullptr)->eating = false;
  Mouth(false);
}

void HeroEat::Mouth(bool open) {
  Hero::instance->SetBoolAnimation("isOpenMouth", open);
  // Closing keeps `_isEating` set for another second of chewing. Food let go at 0 s is bitten at
  // 0.25 s, and the next is accepted from about 1.25 s.
  Timeout(this, open ? 0 : kChewingSeconds, [=, this] { _isEating = open; });
}

void HeroEat::Eat(Handle<ObjectDrag> food) {
  const Object morsel = food->object;
  morsel.SetParent(Hero::instance->object);
  food->eating = true;
  food->Stop();
  food->SetActive(false);
  // Inside the hero's sorting group, and in front of the face.
  food->SetOrder(1);
  // Old tweens must go before the new ones are added. The shrinking outlasts the jump, 0.7 s
  // against 0.5, so its end is what destroys the morsel.
  Tweens::Kill(morsel);
  Tweens::LocalJump(morsel, mouthPosition.LocalPosition(), kJumpPower, 1, kJumpSeconds);
  Tweens::Scale(morsel, 0.f, kShrinkSeconds).OnComplete(morsel, &Object::Destroy);
  Timeout(this, kSecondsToBite, [this] {
    Hero::instance->PlayAnimationFromBeginning(Hero::instance->eat);
    Mouth(false);
  });
}

}  // namespace boats
