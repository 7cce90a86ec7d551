/*
 * Lays templates along the road from the cursor until the stretch is used up, each at a random
 * height. It runs at creation or at the first frame, and a flag keeps the second from repeating
 * the first.
 */
#include "shell/camera/random_generation.h"

#include <algorithm>

#include "common/constants_boat.h"
#include "common/misc.h"
#include "common/u_random.h"

namespace boats {
namespace {

bool IsFinishPort(Object port) {
  return port && Misc::ToLower(port.Name()).ends_with(ConstantsBoat::finishPort_postfix);
}

}  // namespace

void RandomGeneration::OnCreate() {
  RoadFiller::OnCreate();
  if (_onAwake) Generate();
}

void RandomGeneration::OnFirstFrame() {
  if (!_isGenerated) Generate();
}

void RandomGeneration::Generate() {
  // These exits leave the flag unset, so a fill refused at creation is tried again at the first
  // frame.
  if (IsFinishPort(object.Parent()) || _prefabs.empty()) return;
  if (_distance <= 0) return Log::Error("Track length < 0");
  _isGenerated = true;
  if (!CheckIntervals()) return;
  // The bounds are indices, so the list must not be empty; the check above sees to that.
  URandom bag(0, static_cast<int>(_prefabs.size()) - 1);
  for (; RoadRemains(); Advance()) {
    const Template& prefab = _prefabs[bag.Next()];
    PlaceAtCursor(prefab, Random::Range(-_verticalOffsetMinMax, _verticalOffsetMinMax));
  }
}

}  // namespace boats
