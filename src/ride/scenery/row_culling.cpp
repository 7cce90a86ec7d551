/*
 * Sorts the children into stretches by their x and hands each stretch to CullChildren.
 */
#include "ride/scenery/row_culling.h"

#include "shell/camera/object_view.h"

namespace boats {
namespace {

constexpr float kStretchLength = 40;

}  // namespace

void RowCulling::OnFirstFrame() {
  std::map<float, Object> stretches;
  for (const Object picture : object.Children()) {
    // Rounds to the nearest multiple of 40: x 65 gives 1.625, so 2, and the middle is 80.
    const float middle = std::round(picture.LocalPosition().x / kStretchLength) * kStretchLength;
    Object& stretch = stretches[middle];
    if (!stretch) CullChildren(stretch = object.AddChild("Stretch", {middle, 0}), kStretchLength / 2);
    picture.SetParent(stretch);
  }
}

}  // namespace boats
