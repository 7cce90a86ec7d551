#pragma once

#include "minigames/fishing/fishing_area_controller.h"
#include "minigames/fishing/fishing_draggable_hook.h"
#include "minigames/fishing/fishing_object.h"
#include "support/island_steps.h"
#include "support/ride_steps.h"

namespace boats {

Handle<FishingDraggableHook> TheFishingHook();
// What hangs on the hook, or none.
Handle<FishingObject> OnTheHook();
// Waits until a fish, or a piece of junk, passes under the hook with nothing else in the way.
Object AwaitSwimmer(Player& player, bool junk);
// By a tap. It is on the hook when this returns.
Object HookSwimmer(Player& player, bool junk);

}  // namespace boats
