#pragma once

#include "common/prelude.h"
#include "shell/touch/drag_touchable.h"

namespace boats {

// An island's touch area: a tap is a click, and a held finger pushes the boat as it would on the water.
class OnObjectClick : public Component, public IDragTouchable {
 public:
  void OnTouchBegan(Vec3 point, int touchId) override;
  void OnTouchMoved(Vec3 point, int touchId) override;
  void OnTouchEnded(Vec3 point, int touchId) override;
  void OnClick() override;
  bool IsEnabled() override { return Enabled(); }

  void AddClickEvent(Action action);

  Event<> _onClick;

 private:
  void BeginPush(Vec2 point, int touchId);

  bool _clicked = false;
  bool _touchBegan = false;
  bool _floatBegan = false;
};

}  // namespace boats
