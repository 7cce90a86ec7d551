/*
 * Provides the building blocks of the parallax scenery: a layer tied to the camera, a generator
 * row inside it, and templates of randomly sized pictures for the row to copy.
 */
#include "content/world/layers.h"

#include "content/ride/world_layout.h"
#include "engine/render/rig.h"
#include "shell/camera/link_position_camera.h"
#include "shell/camera/link_position_parallax.h"
#include "shell/camera/random_generation.h"

namespace boats {
namespace {

constexpr float kViewMargin = 30;

}  // namespace

Object AddParallaxLayer(Object parent, std::string name, Vec2 follow) {
  const Object layer = parent.AddChild(std::move(name));
  const auto link = layer.Add<LinkPositionParallax>();
  // The camera must exist before any layer, as its object is read right here.
  link->target = FindComponent<LinkPositionCamera>()->object;
  link->xValue = follow.x;
  link->yValue = follow.y;
  return layer;
}

Handle<RandomGeneration> AddRow(Object parent, float follow, float y, Vec2 interval, std::vector<Template> things) {
  const auto row = parent.AddChild("Row", {0, y}).Add<RandomGeneration>();
  row->_prefabs = std::move(things);
  row->_intervalMinMax = interval;
  // Starts out of view on the left, at a random phase: with a shortest interval of 10, between -30
  // and -20.
  row->initElapsedDistance = -kViewMargin + Random::Range(0.f, interval.x);
  // A layer with share 0.4 passes at 0.6 of the camera's speed, so it needs only 0.6 of the road's
  // length, plus the margin.
  row->_distance = World::kFinishPortX * (1 - follow) + kViewMargin;
  row->_onAwake = true;
  return row;
}

std::vector<Template> Cutouts(const std::vector<std::string_view>& pictures, int order, Vec2 sizes,
                              std::function<void(Object)> finish) {
  std::vector<Template> cutouts;
  for (const std::string_view picture : pictures) {
    // Copies the view but not its characters, so the picture names must outlive the templates.
    const auto build = [=] {
      const Object cutout = AddSprite({}, picture, {}, order);
      const float facing = Random::Chance(0.5f) ? 1 : -1;
      cutout.SetLocalScale(Vec2(facing, 1) * Random::Range(sizes.x, sizes.y));
      if (finish) finish(cutout);
      return cutout;
    };
    // "distance/hills" is named "hills". Without a slash, npos + 1 wraps to 0 and the whole name
    // stays.
    cutouts.push_back({std::string(picture.substr(picture.find('/') + 1)), build});
  }
  return cutouts;
}

}  // namespace boats
