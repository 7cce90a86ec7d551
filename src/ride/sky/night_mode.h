#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/render/sprite_renderer.h"

namespace boats {

// A port's look at the end of the road, where it is night.
class NightMode : public Component {
 public:
  struct RecolorSprites {
    Color color;
    std::vector<Handle<SpriteRenderer>> sprites;
  };

  std::vector<RecolorSprites> changes;
  std::vector<Object> switchedObjects;  // Switched off.

  void Switch();
};

}  // namespace boats
