/*
 * Gives a PoolingWaterBubbles component its pace and a template that builds one bubble through
 * MakeBubble.
 */
#include "content/world/bubbles.h"

#include "content/ride/world_layout.h"
#include "engine/render/rig.h"
#include "ride/sea/pooling_water_bubbles.h"
#include "ride/sea/water_bubble.h"

namespace boats {
namespace {

constexpr float kLargestBubble = 0.45f;

Object MakeBubble() {
  const Object bubble = Object::Create("Bubble");
  // One order above the front water, so that the water does not cover the bubbles.
  AddSprite(bubble, "particles/bubble", {}, Order::kFrontWater + 1).SetLocalScale(kLargestBubble);
  bubble.Add<WaterBubble>();
  return bubble;
}

}  // namespace

Handle<PoolingWaterBubbles> AddBubbleTrail(Object parent, Vec2 localPosition) {
  const auto trail = parent.AddChild("BubbleTrail", localPosition).Add<PoolingWaterBubbles>();
  // Holds the function, not a bubble: nothing is built on this line.
  trail->bubble = {"Bubble", MakeBubble};
  trail->frequency = 14;
  trail->minDistance = 0.12f;
  return trail;
}

}  // namespace boats
