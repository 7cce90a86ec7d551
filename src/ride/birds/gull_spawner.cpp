/*
 * Goes through the places on the first frame, unless Generate has already run, and hands each new
 * gull its target and yOffset.
 */
#include "ride/birds/gull_spawner.h"

#include "common/u_random.h"
#include "ride/birds/perched_gulls.h"

namespace boats {
namespace {

constexpr int kPlacesForEachGull = 4;
constexpr float kLeastLead = 6;
constexpr float kMostLead = 17;

}  // namespace

void GullSpawner::OnFirstFrame() {
  if (!_isGenerated) Generate();
}

void GullSpawner::Generate() {
  if (_birds.empty()) return;
  _isGenerated = true;
  URandom _rand(0, static_cast<int>(_birds.size()) - 1);
  for (const Object place : _target) {
    const Template& bird = _birds[_rand.Next()];
    const float lead = Random::Range(kLeastLead, kMostLead);
    // Range gives 0 to 3, and 0 keeps the place; bird and lead are drawn even for a skipped one.
    if (Random::Range(0, kPlacesForEachGull) != 0) continue;
    const auto gull = Instantiate(bird, place.Position() + Vec3(-lead, yOffset, 0), object).Get<PerchedGull>();
    gull->target = place;
    gull->yOffset = yOffset;
  }
}

}  // namespace boats
