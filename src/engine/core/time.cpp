/*
 * Keeps one clock for the whole program. BeginFrame adds the frame's time, then the loop calls
 * BeginPhysicsStep until it returns false, and each true call pays off one fixed step. That last
 * false call is needed too, as it turns Delta back to the frame's length.
 */
#include "engine/core/time.h"

namespace engine::Time {
namespace {

struct Clock {
  double now = 0;
  double unscaledNow = 0;
  double physicsDebt = 0;
  float delta = kFrame;
  float unscaledDelta = kFrame;
  float scale = 1;
  std::int64_t frames = 0;
  int stepsThisFrame = 0;
  bool inPhysicsStep = false;
} state;

}  // namespace

float Delta() { return state.inPhysicsStep ? kPhysicsStep : state.delta; }
float UnscaledDelta() { return state.unscaledDelta; }
float Now() { return static_cast<float>(state.now); }
double PreciseNow() { return state.now; }
double PreciseUnscaledNow() { return state.unscaledNow; }
std::int64_t FrameCount() { return state.frames; }
float Scale() { return state.scale; }
void SetScale(float scale) { state.scale = scale; }
float PhysicsBlend() { return static_cast<float>(state.physicsDebt / kPhysicsStep); }
int PhysicsStepsThisFrame() { return state.stepsThisFrame; }

// Puts the scale back to 1 as well.
void Reset() { state = {}; }

void BeginFrame(float seconds) {
  state.unscaledDelta = seconds;
  state.delta = seconds * state.scale;
  state.unscaledNow += state.unscaledDelta;
  state.now += state.delta;
  state.physicsDebt += state.delta;
  ++state.frames;
  state.stepsThisFrame = 0;
}

// What is left over carries into the next frame: 0.05 seconds from no debt give two steps and
// leave 0.01, a PhysicsBlend of about 0.5.
bool BeginPhysicsStep() {
  state.inPhysicsStep = state.physicsDebt >= kPhysicsStep;
  if (state.inPhysicsStep) {
    state.physicsDebt -= kPhysicsStep;
    ++state.stepsThisFrame;
  }
  return state.inPhysicsStep;
}

}  // namespace engine::Time
