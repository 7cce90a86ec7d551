/*
 * Shared steps for putting a toy into a holder and for giving it away again. The helpers that look
 * for an optional component do nothing when the toy lacks it, while HandOut needs a valid toy.
 */
#include "minigames/holders/held_toy.h"

#include "ride/cargo/collectible_object_position.h"
#include "ride/cargo/object_drag.h"
#include "shell/camera/object_view.h"

namespace boats {
namespace {

constexpr int kHandedOutOrder = 1;
constexpr float kGrowSeconds = 0.5f;

// The size is worked out against the parent, which changes at the end of the frame.
Routine GrowAtHome(Handle<ObjectDrag> toy) {
  co_await NextFrame();
  toy->SetScale(1, kGrowSeconds);
}

}  // namespace

bool HasToys(const std::vector<Template>& toys, Object holder) {
  if (toys.empty()) Log::Error("{} has no toys to show", holder.Name());
  return !toys.empty();
}

Object MakeAwake(const Template& toy, Object holder) {
  const Object copy = Instantiate(toy);
  // The parent is set only after the copy exists, since a copy made directly under a culled holder
  // would not wake yet.
  copy.SetParentKeepingLocal(holder);
  return copy;
}

void MarkOnIsland(Object toy) {
  if (const auto place = toy.Get<CollectibleObjectPosition>()) place->SetOnIsland(true);
}

void SetCulling(Object toy, bool on) {
  if (const auto view = toy.Get<ObjectView>()) view->SetEnabled(on);
}

void StopCulling(Object thing) {
  if (const auto view = thing.Get<ObjectView>()) view->ActivateAndDisable();
}

void HandOut(Handle<ObjectDrag> toy) {
  toy->ResetParent();
  toy->SetOrder(kHandedOutOrder);
  // The toy itself runs the routine, so its growth does not depend on the holder that gave it
  // away.
  toy->StartRoutine(GrowAtHome(toy));
}

}  // namespace boats
