#pragma once

#include "common/prelude.h"

namespace boats {

class FishingAreaController;
class FishingDraggableHook;
class FishingRod;

// The fishing game's switch. While the game is on, the boat faces the angler and does not rock.
class FishingContentController : public Component {
 public:
  Handle<FishingRod> fishingRod;
  Handle<FishingDraggableHook> fishingHook;
  Handle<FishingAreaController> fishingArea;

  void OnFirstFrame() override { DisableFishing(); }

  void EnableFishing();
  void DisableFishing();

 private:
  static constexpr Vec3 _boatRotation{0, 180, 0};

  void RotateBoat(Vec3 euler);
  void FreezeBoat();

  bool _isFishing = false;
};

}  // namespace boats
