#pragma once

#include "common/prelude.h"

namespace boats {

// Chooses the spacing of its object's horizontal LayoutGroup by the screen's shape.
class GarageListSpacing : public Component {
 public:
  float tall = 0;
  float middle = 0;
  float wide = 0;

  // Every frame, since both the window and its safe area can change.
  void OnFrame() override;

 private:
  float WidestThatFits() const;
};

}  // namespace boats
