#pragma once

#include "common/prelude.h"
#include "engine/water/water.h"

namespace boats {

// On an item of the boat row: keeps its boat on the waves. The boat bobs up when the row is shown and ducks under when
// the carousel turns, which hides the change of rows.
class BoatBerth : public Component {
 public:
  Handle<Water> water;
  float restHeight = 0;  // Of the boat's origin above the water.

  // The boat answers as it does on the ride.
  void Greet();
  void Leap();

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnLateFrame() override;

 private:
  void Duck();

  Object _boat;
  float _lift = 0;
};

}  // namespace boats
