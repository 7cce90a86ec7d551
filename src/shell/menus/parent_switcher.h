#pragma once

#include "common/prelude.h"

namespace boats {

// Lets an object leave with a garage when the carousel turns, and brings it home when the carousel turns back.
class ParentSwitcher : public Component {
 public:
  Object obj;
  Object newParent;

  void LeftSwipe();
  void RightSwipe();

  void OnFirstFrame() override;

 private:
  Object _initParent;
  Vec3 _lastPosition{0};
};

}  // namespace boats
