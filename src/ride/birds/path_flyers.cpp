/*
 * Turns a list of points into a tween that moves a flyer along a smooth curve. Fly builds the
 * curve once, and the tween then passes PlaceOnLine the share flown, which sets both place and
 * heading. The bird can restart its tween after a pause, while the butterfly leaves repeats to the
 * tween.
 */
#include "ride/birds/path_flyers.h"

#include "engine/tween/path.h"
#include "ride/birds/facing.h"

namespace boats {
namespace {

constexpr int kBirdResolution = 10;
constexpr int kButterflyResolution = 20;
constexpr float kLookAhead = 0.01f;

// With a neighbour lent to each end, so that it has no kink where it joins.
std::vector<Vec3> Ring(const std::vector<Vec3>& points, int resolution) {
  std::vector<Vec3> wrapped;
  // Points A, B, C become C, A, B, C, A, B; cutting the first and last stretch leaves A, B, C, A.
  for (std::size_t i = 0; i < points.size() + 3; ++i)
    wrapped.push_back(points[(i + points.size() - 1) % points.size()]);
  const std::vector<Vec3> line = CatmullRom(wrapped, resolution);
  return {line.begin() + resolution, line.end() - resolution};
}

void PlaceOnLine(Object flyer, const Polyline& line, float share) {
  // At the end it looks from 0.99 to 1, as there is no line beyond.
  const float from = std::min(share, 1 - kLookAhead);
  const Vec2 heading = line.At(from + kLookAhead) - line.At(from);
  flyer.SetLocalPosition(line.At(share));
  // The half turn already mirrors the pitch, so a heading of (-1, 1) gives 45 degrees, not 135.
  Face(flyer, heading.x, AngleOf({std::abs(heading.x), heading.y}));
}

}  // namespace

Tween PathFlyer::Fly(int resolution) const {
  std::vector<Vec3> points = paths;
  if (points.empty() || points.front() != object.LocalPosition()) points.insert(points.begin(), object.LocalPosition());
  const Polyline line(isClosed ? Ring(points, resolution) : CatmullRom(points, resolution));
  const Tween::Step step = [flyer = object, line](float share) { PlaceOnLine(flyer, line, share); };
  return Tween(object.Life(), timeTween, [step] { return step; }).SetEase(Ease::Linear).SetDelay(delayBeforeStart);
}

void FlyBird::OnFirstFrame() {
  // Kept, because the completion handler restarts this same tween, with the loop delay in place of
  // the first one.
  _tween = Fly(kBirdResolution).KeepWhenComplete();
  if (useDelayBetweenLoops) _tween.OnComplete(this, [this] { _tween.SetDelay(delayBetweenLoops).Restart(); });
}

void FlyButterfly::OnFirstFrame() { Fly(kButterflyResolution).SetLoops(loop); }

}  // namespace boats
