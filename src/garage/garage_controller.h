#pragma once

#include "common/prelude.h"

namespace boats {

class BoatDrag;
class BoatView;

// Takes the boat off the sea for as long as the garage scene lasts, and hands its texture to the painter.
class GarageController : public Component {
 public:
  static inline Handle<GarageController> instance;

  Object _paintBoatMesh;  // The painter's object. It moves onto the boat, and goes with the next scene switch.

  void EnableColvane();
  void DisableColvane();

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void SetUpBoat();
  void SwitchRidePieces(bool on);

  Handle<BoatView> _currentBoatView;
  Handle<BoatDrag> _currentBoatDrag;
};

}  // namespace boats
