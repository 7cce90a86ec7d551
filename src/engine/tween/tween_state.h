#pragma once

#include <limits>

#include "engine/tween/tween.h"

namespace engine {

struct TweenState : Lifetime {
  struct Child {
    float start;
    Handle<TweenState> state;
  };

  bool Alive() const { return Life().Alive() && target.Alive(); }
  float FullDuration() const { return loops < 0 ? std::numeric_limits<float>::infinity() : duration * loops; }
  // Moves to `time` after the delay, either way, with the callbacks that lie between.
  void Seek(float time);
  void Rewind();
  void Kill();
  void Call(Tween::Moment moment) const { callbacks[static_cast<int>(moment)](); }

  LifeId target;
  float duration = 0;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  Curve easeCurve;
  std::function<Tween::Step()> start;
  Tween::Step step;
  std::array<Action, 2> callbacks;
  std::vector<Child> children;
  float lastAppendStart = 0;

  double clock = 0;  // Since it was made or restarted, delay included.
  float position = 0;
  int loopsDone = 0;
  bool started = false;
  bool complete = false;
  bool unscaled = false;
  bool withPhysics = false;
  bool keepWhenComplete = false;
  bool nested = false;

 private:
  void Show(int loop, float share);
  void SeekChildren(float time, bool backwards);
};

}  // namespace engine
