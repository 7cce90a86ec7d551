#pragma once

#include "common/prelude.h"

namespace boats {

// Raises its event a while after its first frame.
class DelayEvent : public Component {
 public:
  float _delay = 1;
  Event<> _onStart;

  void OnFirstFrame() override {
    Timeout(this, _delay, [this] { _onStart.Raise(); });
  }
};

// Once only: after a wait, switches another object on and brings it here.
class EnableObjectsWithtime : public Component {
 public:
  Object _objectPrefab;
  float _secondsToWait = 0;

  void EnableObject() {
    if (!std::exchange(_played, true)) CallLater("WaitAndEnable", _secondsToWait, [this] { WaitAndEnable(); });
  }

 private:
  void WaitAndEnable() {
    _objectPrefab.SetActive(true);
    _objectPrefab.SetPosition(object.Position());
  }

  bool _played = false;
};

}  // namespace boats
