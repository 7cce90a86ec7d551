/*
 * Keeps a pearl shell open and releases a diamond's parent and body, once each. The pearl's place
 * is noted on the first frame and compared later.
 */
#include "minigames/props/treasures.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "ride/road/boat_scene_controller.h"

namespace boats {
namespace {

constexpr float kStillInPlace = 0.01f;

}  // namespace

void PearlController::OnFirstFrame() {
  if (_transformPearlInnerPart) _pearlPosition = _transformPearlInnerPart.Position2D();
}

void PearlController::KeepShellOpen() {
  const auto animator = object.Get<Animator>();
  const Object pearl = _transformPearlInnerPart;
  // A pearl that is gone, or has moved 0.01 or more, gets the opened idle played outright.
  if (pearl && Distance(pearl.Position2D(), _pearlPosition) < kStillInPlace) return animator->SetTrigger("open");
  animator->Play("Pearl_IdleOpened");
}

void OctopusDiamond::SetParent(Object) {
  if (!std::exchange(_canSetParent, false)) return;
  object.SetParent(BoatSceneController::instance ? BoatSceneController::instance->bouyContainer : Object());
}

void OctopusDiamond::SetRigidBody2DIsKinematic(bool state) {
  if (std::exchange(_canSetBody, false)) object.Get<Rigidbody>()->SetKinematic(state);
}

}  // namespace boats
