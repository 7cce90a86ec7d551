#pragma once

#include "common/prelude.h"

namespace boats {

// From the road's start to its finish, tells the preferences how far the boat has got.
class GameProgress : public Component {
 public:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void OnStartGame();
  void OnFinishGame() { _onFinishGame = true; }

  Object boatTransform;
  bool _onStartGame = false;
  bool _onFinishGame = false;
};

}  // namespace boats
