/*
 * Moves a tween to a given time. Seek finds the loop and the position in it, Show eases that into
 * progress for the step, and SeekChildren passes the resulting time to the children's own Seek, so
 * sequences can nest. Steps and callbacks may kill the tween, which is why Alive is asked again
 * between them.
 */
#include "engine/tween/tween_state.h"

#include <ranges>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kTimeSlack = 1e-5f;

}

void TweenState::Seek(float time) {
  if (!Alive()) return;
  if (!std::exchange(started, true) && start) step = start();
  const bool atEnd = time + kTimeSlack >= FullDuration();
  position = atEnd ? FullDuration() : std::max(time, 0.f);
  // With a duration of 2, 3 loops and time 5, this is loop 2, shown at share 0.5. At the very end
  // it stays on the last loop rather than starting another.
  const int loop = atEnd || duration <= 0 ? std::max(loops - 1, 0) : static_cast<int>(position / duration);
  // Loops passed in one long step are still shown at their ends, so that children get their final
  // steps and callbacks.
  while (loopsDone < loop && Alive()) {
    Show(loopsDone++, 1);
    if (loopType != LoopType::Yoyo) Rewind();
  }
  loopsDone = loop;
  if (!Alive()) return;

  Show(loop, atEnd || duration <= 0 ? 1 : position / duration - loop);
  Call(Tween::Moment::Update);
  // Completion is reported only on arrival at the end, and by then a tween that is not kept
  // already reads as dead to its callback.
  if (std::exchange(complete, atEnd) || !atEnd || !Alive()) return;
  if (!nested && !keepWhenComplete) Kill();
  Call(Tween::Moment::Complete);
}

void TweenState::Show(int loop, float share) {
  const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
  if (backwards) share = 1 - share;
  const float progress = easeCurve.Empty() ? Eased(ease, share) : easeCurve.Evaluate(share * easeCurve.EndTime());
  if (step) step(progress);
  SeekChildren(progress * duration, backwards);
}

void TweenState::SeekChildren(float time, bool backwards) {
  for (std::size_t i = 0; i < children.size() && Alive(); ++i) {
    const Child child = children[backwards ? children.size() - 1 - i : i];
    TweenState* state = child.state.Get();
    if (!state) continue;
    const float local = time - child.start;
    // A child whose time has not come is left unstarted, so it takes its start value only when
    // reached. A finished one is not stepped again.
    const bool waiting = local + kTimeSlack < 0 && (!state->started || (state->position == 0 && !state->complete));
    const bool finished = state->complete && local + kTimeSlack >= state->FullDuration();
    if (!waiting && !finished) state->Seek(local);
  }
}

// Puts the children back at their starts, last first, without callbacks.
void TweenState::Rewind() {
  for (const Child& child : std::views::reverse(children)) {
    TweenState* state = child.state.Get();
    if (!state || !state->started || !state->Alive()) continue;
    state->position = 0;
    state->loopsDone = 0;
    state->complete = false;
    if (state->step) state->step(0);
    state->Rewind();
  }
}

void TweenState::Kill() {
  EndLife();
  for (const Child& child : children) {
    if (child.state) child.state->Kill();
  }
}

}  // namespace engine
