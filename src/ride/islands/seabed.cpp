/*
 * Deals the sand pieces out to new places, then lets each one show a random variant and add its
 * spawn points to the shared list that island generation reads.
 */
#include "ride/islands/seabed.h"

#include "common/u_random.h"

namespace boats {
namespace {

// The water near the two ports stays calm.
constexpr float kFirstLivelyX = 60;
constexpr float kLastLivelyX = 900;

}  // namespace

void ChangeDecoration::Init() {
  if (decoration.empty()) return;
  const Object variant = GetRandomElement(decoration);
  variant.SetActive(true);
  for (const auto& spawn : variant.GetAllInChildren<IslandSpawn>()) {
    RandomSandGenerator::instance->islandSpawns.push_back(spawn->object);
  }
}

void ChangeDecoration::DisableDecoration() {
  for (const Object variant : decoration) {
    // First, so that a spawn point among the play things is still found.
    for (const auto& spawn : variant.GetAllInChildren<IslandSpawn>()) {
      // Variants that were not chosen have no points in the list, and erasing those changes
      // nothing.
      std::erase(RandomSandGenerator::instance->islandSpawns, spawn->object);
    }
    if (const Object playThings = variant.Find(entertainment)) playThings.SetActive(false);
  }
}

void RandomSandGenerator::OnCreate() {
  instance = this;
  if (_intervalSand.empty()) return;
  // All places are read before the first move, since moving a piece would change a place still to
  // be read.
  std::vector<float> sandPositionX;
  for (const Object piece : _intervalSand) sandPositionX.push_back(piece.Position().x);

  URandom bag(0, static_cast<int>(_intervalSand.size()) - 1);
  for (const float x : sandPositionX) {
    const Object piece = _intervalSand[bag.Next()];
    SetPositionX(piece, x);
    const auto decoration = piece.Get<ChangeDecoration>();
    if (!decoration) continue;
    decoration->Init();
    // Comes after Init, whose spawn points it takes back. Places at exactly 60 and 900 stay
    // lively.
    if (x < kFirstLivelyX || x > kLastLivelyX) decoration->DisableDecoration();
  }
}

}  // namespace boats
