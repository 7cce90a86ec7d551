/*
 * Sends a flock from left to right past a point. The point makes the flock as its own child and
 * becomes its target. Once isFly is set, physics steps carry the flock there, and a tween then
 * takes it off.
 */
#include "ride/birds/island_bird.h"

#include "engine/tween/tweens.h"

namespace boats {
namespace {

constexpr int kLeastLead = 30;
constexpr int kLeadLimit = 50;
constexpr float kTargetShift = 20;
constexpr float kArrivalGap = 0.02f;
constexpr Vec2 kWayOut{40, 15};
constexpr float kStagger = 0.17f;

}  // namespace

void IslandBird::Generate() {
  if (_flocks.empty()) return;
  // The lead is 30 to 49: from x 100 the flock starts at 51 to 70 and, after the shift, aims for
  // 120.
  const Vec3 start = object.Position() - Vec3(Random::Range(kLeastLead, kLeadLimit), 0, 0);
  object.Translate({kTargetShift, 0});  // First, or it would take the flock along.
  Instantiate(GetRandomElement(_flocks), start, object).Get<IslandBirdMove>()->target = object;
}

void IslandBirdMove::OnPhysicsStep() {
  if (!isFly) return;
  if (!std::exchange(_hasStarted, true)) {
    _birdsToStart = static_cast<int>(Animators.size());
    StartNextBird();
  }
  const Vec3 goal = target.Position();
  const Vec3 next = MoveTowards(object.Position(), goal, movementSpeed * Time::Delta());
  if (goal.x - next.x <= kArrivalGap) {
    isFly = false;
    Tweens::Move(object, Vec3(Vec2(goal) + kWayOut, 0), _hideDuration).StepWithPhysics();
  }
  object.SetPosition(next);
}

// Counts down from the last bird: three of them start at 0, 0.17 and 0.34 seconds.
void IslandBirdMove::StartNextBird() {
  if (_birdsToStart == 0) return;
  Animators[--_birdsToStart]->SetEnabled(true);
  CallLater("StartNextBird", kStagger, [this] { StartNextBird(); });
}

}  // namespace boats
