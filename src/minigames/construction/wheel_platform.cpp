/*
 * Replaces a taken wheel by a copy made at once but hidden, shown when the stand is at its lowest,
 * and given its colliders back at the top.
 */
#include "minigames/construction/wheel_platform.h"

#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"

namespace boats {
namespace {

constexpr float kDepth = 5;
constexpr float kSecondsEachWay = 0.75f;

void SetReachable(Object wheel, bool reachable) {
  // Inactive objects are included because a fresh wheel is still hidden when its colliders are
  // switched off.
  for (const auto& collider : wheel.GetAllInChildren<Collider>(Include::Inactive)) collider->SetEnabled(reachable);
}

}  // namespace

// The heights are local, since the island may close and shrink while the stand is on its way.
void WheelPlatform::CreateNewWheel(Object wheel) {
  // Call this before the wheel changes parent, as the copy takes its parent and pose from it.
  if (!wheel.IsInside(object)) return;
  const Object fresh = InstantiateNewWheel(wheel);
  // Down 5 units and up again takes 1.5 seconds. Both targets come from the stored start height,
  // so repeated runs do not drift.
  Sequence(this)
      .Append(Tweens::LocalMoveY(object, _startHeight - kDepth, kSecondsEachWay))
      .AppendCallback(fresh, &Object::SetActive, true)
      .Append(Tweens::LocalMoveY(object, _startHeight, kSecondsEachWay))
      .AppendCallback(fresh, [fresh] { SetReachable(fresh, true); });
}

Object WheelPlatform::InstantiateNewWheel(Object wheel) {
  const Object fresh = Instantiate(_wheel, wheel.Parent());
  fresh.SetLocalPosition(wheel.LocalPosition());
  fresh.SetRotation(wheel.Rotation());
  fresh.SetActive(false);
  SetReachable(fresh, false);
  return fresh;
}

}  // namespace boats
