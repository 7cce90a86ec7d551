#pragma once

#include "common/prelude.h"

namespace boats {

// Gathers the pictures of a long row into stretches, each of which is switched off while the camera is far away.
class RowCulling : public Component {
 public:
  void OnFirstFrame() override;
};

}  // namespace boats
