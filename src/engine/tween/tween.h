#pragma once

#include "engine/core/callback.h"
#include "engine/core/curve.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

namespace engine {

struct TweenState;

enum class LoopType { Restart, Yoyo };

// A handle to a change over time (engine/tween/tweens.h makes them). A tween takes its start value when it first
// moves, runs on while its target is inactive, and ends when it completes, is killed or its target is destroyed. The
// handle then reads as false, and every call on it does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;
  // Gets the eased progress, which passes 1 in overshooting eases.
  using Step = std::function<void(float progress)>;

  Tween() = default;
  Tween(std::nullptr_t) {}
  // `start` runs once, after the delay, and returns what to do at each step.
  Tween(LifeId target, float duration, std::function<Step()> start);

  explicit operator bool() const;

  // Out-quad by default; a sequence is linear.
  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  Tween SetUnscaled() const;
  Tween StepWithPhysics() const;
  // It stays at its end, to be restarted, until it is killed.
  Tween KeepWhenComplete() const;

  // Each takes what a Callback takes: `.OnComplete(this, &Door::Lock)`, `.OnComplete(this, [this] { ... })`.
  template <class... Listener>
  Tween OnUpdate(Listener&&... listener) const {
    return On(Moment::Update, Action(listener...));
  }
  template <class... Listener>
  Tween OnComplete(Listener&&... listener) const {
    return On(Moment::Complete, Action(listener...));
  }

  // Stops where it is, with no completion callback.
  void Kill() const;
  void Restart() const;
  // Over all loops, without the delay.
  float Elapsed() const;
  float Duration() const;

  // For routines: `co_await tween.Completion();`. Both also end when the tween is killed.
  Routine Completion() const;
  Routine Reaching(float elapsed) const;

 protected:
  friend class Sequence;
  friend struct TweenState;
  enum class Moment { Update, Complete };
  Tween On(Moment moment, Action action) const;

  Handle<TweenState> _state;
};

// Tweens on one timeline, which it takes over. Fill it before it first moves.
class Sequence : public Tween {
 public:
  Sequence() = default;
  // It ends with its owner, and Tweens::Kill(owner) kills it.
  template <CallbackOwner Owner>
  explicit Sequence(const Owner& owner) : Sequence(Action(owner, [] {}).Owner()) {}
  explicit Sequence(LifeId owner);

  // After all that it holds; beside the one appended last; at a given time.
  Sequence Append(Tween tween) const;
  Sequence Join(Tween tween) const;
  Sequence Insert(float time, Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  template <class... Listener>
  Sequence AppendCallback(Listener&&... listener) const {
    return Append(Gap(0).OnComplete(listener...));
  }

 private:
  Tween Gap(float seconds) const;
};

// For Tweens::Kill and the frame loop.
namespace TweenClock {
void KillAllOf(LifeId target);
void CompleteAllOf(LifeId target);
bool AnyPlayingOn(LifeId target);
void RunFrame();
void RunPhysicsStep();
void Reset();
}  // namespace TweenClock

}  // namespace engine
