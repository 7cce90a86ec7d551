#pragma once

#include "engine/scene/component.h"

namespace framework {

// A component that can be parked in a pool and used again. It is exposed when created and disposed when destroyed, and
// each hook runs once for each change.
class ResettableComponent : public engine::Component {
 public:
  bool Disposed() const { return mDisposed; }

  virtual void Expose() {
    if (std::exchange(mDisposed, false)) OnExpose();
  }
  virtual void Dispose() {
    if (!std::exchange(mDisposed, true)) OnDispose();
  }

  void OnCreate() override { Expose(); }
  void OnDestroy() override { Dispose(); }

 protected:
  virtual void OnExpose() {}
  virtual void OnDispose() {}

 private:
  bool mDisposed = true;
};

// Recomputes its state once, at its next frame or enable, however often that was marked invalid.
class StateComponent : public ResettableComponent {
 public:
  void InvalidateState() { mInvalidState = true; }
  virtual void UpdateState() {
    if (!Disposed() && std::exchange(mInvalidState, false)) OnUpdateState();
  }

  void OnFrame() override { UpdateState(); }
  void OnEnable() override { UpdateState(); }

 protected:
  void OnExpose() override { mInvalidState = false; }
  virtual void OnUpdateState() {}

 private:
  bool mInvalidState = false;
};

}  // namespace framework
