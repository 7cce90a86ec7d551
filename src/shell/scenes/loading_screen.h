#pragma once

#include "common/prelude.h"

namespace boats {

// Shows `content`, a picture in the world, in place of all UI.
class LoadingScreen : public Component {
 public:
  static inline Handle<LoadingScreen> instance;

  Object content;

  void Show();
  void Hide();

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override { Show(); }

 private:
  void SetShown(bool shown);
};

}  // namespace boats
