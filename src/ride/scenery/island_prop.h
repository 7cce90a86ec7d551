#pragma once

#include "common/prelude.h"
#include "shell/touch/drag_touchable.h"

namespace boats {

enum class Reaction { Squash, Hop, Shake, None };

// Scenery that answers a touch on its collider.
class IslandProp : public Component, public IDragTouchable {
 public:
  void OnTouchBegan(Vec3 point, int touchId) override;
  void OnTouchMoved(Vec3, int) override {}
  void OnTouchEnded(Vec3, int) override {}
  void OnClick() override {}
  bool IsEnabled() override { return Enabled(); }

  Reaction _reaction = Reaction::Squash;
  Object _rotor;  // Gets a whirl, when there is one.
  Event<> _onTouch;
};

}  // namespace boats
