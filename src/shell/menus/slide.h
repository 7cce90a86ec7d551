#pragma once

#include "common/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace boats {

// Moves the rectangle to that anchored height. The tween's target is the rectangle.
Tween SlideY(Handle<RectTransform> rect, float to, float seconds);

}  // namespace boats
