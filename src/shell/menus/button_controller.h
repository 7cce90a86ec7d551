#pragma once

#include "common/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace boats {

// Clicks as a finger lands, and shows an optional highlight that fades when the finger lifts or leaves.
class ButtonController : public Component, public PointerHandler {
 public:
  Handle<Image> hover;

  void OnFirstFrame() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  // A button that hides under the finger hears no more of it.
  void OnDisable() override { FadeOut(); }

 private:
  void FadeOut();

  bool _isPointerExit = false;
  bool _isPointerDown = false;
  Tween tweener;
};

}  // namespace boats
