#pragma once

#include "content/boats/boat_design.h"
#include "engine/animation/state_machine.h"

namespace boats {

// The parameters, event and part that the boats' animators know.
namespace BoatAnimator {
inline constexpr const char* kAirFast = "AirFast";
inline constexpr const char* kFast = "Fast";
inline constexpr const char* kMoving = "Moving";
inline constexpr const char* kLow = "Low";
inline constexpr const char* kAir = "Air";
inline constexpr const char* kBottom = "Bottom";
inline constexpr const char* kReverse = "Reverse";
inline constexpr const char* kNoSound = "NoSound";
inline constexpr const char* kTapTrigger = "Tap";
inline constexpr const char* kUnfoldEvent = "Unfold";
inline constexpr const char* kWaterSoundPart = "WaterSound";
}  // namespace BoatAnimator

// Layers, in order: pace, height, folding parts, blinking, the answer to a tap, the water's sound.
StateMachine MakeBoatMachine(const BoatDesign& design);

}  // namespace boats
