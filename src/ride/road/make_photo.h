#pragma once

#include "common/prelude.h"

namespace boats {

// A target for events that takes no picture: Finish times the photograph itself.
class MakePhoto : public Component {
 public:
  void TakePhoto() {}
};

}  // namespace boats
