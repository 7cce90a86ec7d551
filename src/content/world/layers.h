#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/prelude.h"

namespace boats {

class RandomGeneration;

// A child at the origin that keeps up with the camera by these shares: 1 stays on the screen, 0 in the world.
Object AddParallaxLayer(Object parent, std::string name, Vec2 follow);

// A generator at height `y`, for a layer whose share of the camera's x is `follow`: as long as the road needs it.
Handle<RandomGeneration> AddRow(Object parent, float follow, float y, Vec2 interval, std::vector<Template> things);

// A template for each picture; every copy has a size from that range and faces either way.
std::vector<Template> Cutouts(const std::vector<std::string_view>& pictures, int order, Vec2 sizes,
                              std::function<void(Object)> finish = {});

}  // namespace boats
