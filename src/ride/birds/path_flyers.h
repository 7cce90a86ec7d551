#pragma once

#include "common/prelude.h"
#include "engine/tween/tween.h"

namespace boats {

// Flies from where it stands along a smooth line through `paths`, in its parent's space, looking where it goes.
class PathFlyer : public Component {
 public:
  std::vector<Vec3> paths;
  bool isClosed = false;
  float timeTween = 1;
  float delayBeforeStart = 0;

 protected:
  // `resolution` is the number of straight pieces from one point to the next.
  Tween Fly(int resolution) const;
};

class FlyBird : public PathFlyer {
 public:
  bool useDelayBetweenLoops = false;  // Otherwise it flies once.
  float delayBetweenLoops = 0;

  void OnFirstFrame() override;

 private:
  Tween _tween;
};

class FlyButterfly : public PathFlyer {
 public:
  int loop = 1;

  void OnFirstFrame() override;
};

}  // namespace boats
