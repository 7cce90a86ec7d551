#pragma once

#include <cstdint>

// The game clock, in seconds. It moves only when the frame loop moves it.
namespace engine::Time {

inline constexpr float kPhysicsStep = 0.02f;
inline constexpr float kFrame = 1.f / 60;

// The length of this frame, or kPhysicsStep inside a physics step.
float Delta();
float UnscaledDelta();
float Now();
// Now() without the rounding that shows in a float after an hour.
double PreciseNow();
double PreciseUnscaledNow();
std::int64_t FrameCount();
float Scale();
void SetScale(float scale);
// How far this frame lies between the last physics step and the next, 0 to 1.
float PhysicsBlend();
// So far in this frame. Some frames have none while the game runs faster than its physics.
int PhysicsStepsThisFrame();

// For the frame loop.
void Reset();
void BeginFrame(float seconds);
// False when no further step is due in this frame.
bool BeginPhysicsStep();

}  // namespace engine::Time
