#include "content/ride/world_layout.h"
#include "content/world/world.h"
#include "engine/render/camera.h"
#include "shell/camera/link_position_camera.h"

namespace boats {
namespace {

constexpr float kRestY = World::kCameraRestY;

// The camera's height (y) for the boat's (x): still while the boat rides the waves, along with it in a dive or a
// flight.
constexpr Vec2 kHeights[] = {{-8, -3.5f}, {-2.4f, kRestY}, {1, kRestY}, {6, 3.2f}, {15, 10}};

Curve HeightCurve(const LinkPositionCamera& link) {
  const auto share = [range = link.yLimitMinMax](float y) { return InverseLerp(range.x, range.y, y); };
  std::vector<Curve::Key> keys;
  for (const Vec2& height : kHeights) keys.push_back({share(height.x * link.yParallax), share(height.y)});
  return Curve(std::move(keys));
}

}  // namespace

Handle<LinkPositionCamera> AddRideCamera() {
  const Object object = Object::Create("Main Camera", {0, kRestY});
  object.Add<Camera>()->orthographicSize = World::kViewHalfHeight;
  const auto link = object.Add<LinkPositionCamera>();
  link->xLimitMinMax = {-8, World::kFinishPortX};  // Far enough back to show a boat at the start port's wall.
  link->yLimitMinMax = {-6.5f, 10};
  link->yCurve = HeightCurve(*link);
  return link;
}

}  // namespace boats
