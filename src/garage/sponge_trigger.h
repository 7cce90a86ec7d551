#pragma once

#include "common/prelude.h"
#include "engine/ui/pointer.h"

namespace boats {

// On the boat while it is in the garage: tells the sponge of a finger that rubs it.
class SpongeTrigger : public Component, public PointerHandler {
 public:
  Action OnSpongeStart;
  Action OnSpongeRub;
  Action OnSpongeStop;

  void SetActive(bool value) { _isActive = value; }

  void OnPointerEnter(const PointerEvent&) override { _isOver = true; }
  void OnPointerExit(const PointerEvent&) override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnFrame() override;

 private:
  void Start();
  void Stop();

  bool _isActive = false;
  bool _isOver = false;
  bool _isMouseDown = false;
  bool _isStartRub = false;
};

}  // namespace boats
