#pragma once

#include "content/boats/boat_design.h"

namespace boats {

// Sorting orders inside a boat's group. The hero and the cargo stand between its back parts and its paint.
inline constexpr int kBehindBoatOrder = -40;
inline constexpr int kBoatPaintOrder = 0;
inline constexpr int kBeforeBoatOrder = 40;

// Gives `boat` its sorting group and a child "Model": the drawing's parts, moved by the model's Animator.
Object AddBoatModel(Object boat, const BoatDesign& design);

// A boat to look at: it idles and blinks, with no body, sounds or particles.
Object MakeBoatModel(const BoatDesign& design);

}  // namespace boats
