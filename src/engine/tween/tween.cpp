/*
 * Keeps the tweens in one list that owns their state, while Tween and Sequence are light handles
 * that change it. RunFrame moves the ordinary tweens, kills those whose target is gone and only
 * then frees the dead; RunPhysicsStep moves the others and frees nothing. A tween put into a
 * sequence stays in the list but is marked nested, so from then on its parent moves it. Killing
 * ends a tween's life without touching the list, which lets callbacks kill tweens while the list
 * is being walked.
 */
#include "engine/tween/tween.h"

#include "engine/core/time.h"
#include "engine/tween/tween_state.h"

namespace engine {
namespace {

std::vector<std::unique_ptr<TweenState>> tweens;

// A tween whose step throws is logged once and dropped. Running out of memory is passed on, as by Guarded.
void SeekGuarded(TweenState& tween, float time) {
  try {
    tween.Seek(time);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& exception) {
    Log::Exception(exception);
    tween.Kill();
  }
}

void Advance(bool physics) {
  // Callbacks may make tweens during the walk. The count is taken first, so new ones wait for the
  // next pass, and the index stays good when the vector grows; the state itself sits on the heap
  // and does not move.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (tween.nested || tween.withPhysics != physics || tween.complete || !tween.Alive()) continue;
    // A physics step uses Delta even for an unscaled tween.
    tween.clock += tween.unscaled && !physics ? Time::UnscaledDelta() : Time::Delta();
    // Time beyond the delay is not lost: with a delay of 0.5 and a clock of 0.75, the tween is
    // shown at 0.25.
    if (tween.clock >= tween.delay) SeekGuarded(tween, static_cast<float>(tween.clock - tween.delay));
  }
}

template <class F>
void ForEachOf(LifeId target, F&& visit) {
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (tween.target == target && !tween.nested && tween.Alive()) visit(tween);
  }
}

void JumpToEnd(TweenState& tween) {
  // An endless tween has no end to jump to and is left running. For the others the delay is
  // skipped too.
  if (tween.loops >= 0) SeekGuarded(tween, tween.FullDuration());
}

Routine WaitFor(Tween tween, float elapsed) {
  while (tween && tween.Elapsed() < elapsed) co_await NextFrame();
}

}  // namespace

Tween::Tween(LifeId target, float duration, std::function<Step()> start) {
  _state = tweens.emplace_back(std::make_unique<TweenState>()).get();
  _state->target = target;
  _state->duration = std::max(duration, 0.f);
  _state->start = std::move(start);
}

Tween::operator bool() const { return _state && _state->Alive(); }

Tween Tween::SetEase(Ease ease) const {
  if (_state) _state->ease = ease;
  return *this;
}

Tween Tween::SetEase(Curve curve) const {
  if (_state) _state->easeCurve = std::move(curve);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (_state) _state->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  if (!_state) return *this;
  // Zero loops count as one; a negative number means endless.
  _state->loops = loops == 0 ? 1 : loops;
  _state->loopType = type;
  return *this;
}

Tween Tween::SetUnscaled() const {
  if (_state) _state->unscaled = true;
  return *this;
}

Tween Tween::StepWithPhysics() const {
  if (_state) _state->withPhysics = true;
  return *this;
}

Tween Tween::KeepWhenComplete() const {
  if (_state) _state->keepWhenComplete = true;
  return *this;
}

Tween Tween::On(Moment moment, Action action) const {
  if (_state) _state->callbacks[static_cast<int>(moment)] = std::move(action);
  return *this;
}

void Tween::Kill() const {
  if (_state) _state->Kill();
}

void Tween::Restart() const {
  if (!*this) return;
  // Rewind resets only the children, so the tween's own step and counters follow here. The start
  // function does not run again, so the first start value is kept, but the delay is waited out
  // once more.
  _state->Rewind();
  if (_state->step) _state->step(0);
  _state->clock = _state->position = _state->loopsDone = 0;
  _state->complete = false;
}

float Tween::Elapsed() const { return _state ? _state->position : 0; }
float Tween::Duration() const { return _state ? _state->FullDuration() : 0; }
// A tween of zero length stays at position 0, so waiting for 0 would return at once. The tiny
// minimum makes the wait last until the handle reads as false.
Routine Tween::Completion() const { return WaitFor(*this, std::max(Duration(), 1e-6f)); }
Routine Tween::Reaching(float elapsed) const { return WaitFor(*this, elapsed); }

Sequence::Sequence(LifeId owner) : Tween(owner, 0, nullptr) { SetEase(Ease::Linear); }

Sequence Sequence::Append(Tween tween) const {
  // Join uses this same start. After appending 2 seconds to an empty sequence and joining 3, both
  // start at 0 and the next Append starts at 3.
  if (_state) _state->lastAppendStart = _state->duration;
  return Join(tween);
}

Sequence Sequence::Join(Tween tween) const { return _state ? Insert(_state->lastAppendStart, tween) : *this; }

Sequence Sequence::Insert(float time, Tween tween) const {
  if (!_state || !tween._state) return *this;
  TweenState& child = *tween._state;
  child.nested = true;
  child.loops = std::abs(child.loops);  // A timeline has no room for an endless tween.
  // The child's delay and length are read once, here, so they must be set before it is inserted.
  const float start = time + child.delay;
  auto& children = _state->children;
  // Children stay sorted by start, and those with equal starts keep the order in which they were
  // added.
  children.insert(std::ranges::upper_bound(children, start, {}, &TweenState::Child::start), {start, tween._state});
  _state->duration = std::max(_state->duration, start + child.FullDuration());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const { return Append(Gap(seconds)); }
// With no start function it changes nothing and only takes up time or carries a callback.
Tween Sequence::Gap(float seconds) const { return {_state ? _state->Life() : LifeId(), seconds, nullptr}; }

void TweenClock::KillAllOf(LifeId target) { ForEachOf(target, std::mem_fn(&TweenState::Kill)); }
void TweenClock::CompleteAllOf(LifeId target) { ForEachOf(target, JumpToEnd); }

bool TweenClock::AnyPlayingOn(LifeId target) {
  bool playing = false;
  ForEachOf(target, [&](const TweenState& tween) { playing |= !tween.complete; });
  return playing;
}

void TweenClock::RunFrame() {
  Advance(false);
  for (const auto& tween : tweens) {
    if (!tween->target.Alive()) tween->Kill();
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->Life().Alive(); });
}

void TweenClock::RunPhysicsStep() { Advance(true); }
void TweenClock::Reset() { tweens.clear(); }

}  // namespace engine
