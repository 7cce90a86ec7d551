#pragma once

#include "engine/physics/layer_mask.h"

// Object layers. Fingers see colliders on every layer but the default one, so zones, walls and the seabed never get in
// their way: whatever is dragged or tapped through the world-touch routes needs SetLayer on its collider's object.
namespace boats::Layers {

inline constexpr int kDefault = 0;
inline constexpr int kTouchable = 1;
inline constexpr int kHelicopter = 4;
inline constexpr int kPenguin = 5;
inline constexpr int kBoatyard = 6;
// Toys and foods, in the sea and on the deck.
inline constexpr int kLoose = 10;
inline constexpr int kInBoat = 11;
inline constexpr int kCraneCargo = 17;
inline constexpr int kRubberToy = 21;

inline constexpr engine::LayerMask kTouchMask = ~engine::MaskOf(kDefault);

}  // namespace boats::Layers
