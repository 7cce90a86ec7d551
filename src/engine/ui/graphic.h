#pragma once

#include "engine/core/color.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Batch;

// What a canvas draws in an object's rectangle; one to an object.
class Graphic : public Component {
 public:
  Color color;
  // Whether it takes the touches inside its rectangle, however transparent it is there.
  bool raycastTarget = false;

  // `tint` is `color`, faded by the canvas groups above.
  virtual void Draw(Batch& batch, Rect rect, Color tint) const = 0;
};

}  // namespace engine
