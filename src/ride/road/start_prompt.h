#pragma once

#include "common/prelude.h"

namespace boats {

// The touches behind the start button. The button lets fingers through to the water, so that holding it is already
// sailing, and a child who goes straight for the boat has started just as well.
class StartPrompt : public Component {
 public:
  Object _button;
  // A tap on the button sends the boat off at this speed.
  float _sendOffSpeed = 12;
  // In every frame with a finger on the world.
  Event<> _onPlay;
  // The same, while the button shows.
  Event<> _onAnswered;
  Event<> _onPress;

  void OnLateFrame() override;

 private:
  void SendBoatOff();

  int _finger = -1;
  bool _sendOffWanted = false;
};

}  // namespace boats
