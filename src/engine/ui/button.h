#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

// Takes the touches of the raycast targets or colliders on and below its object. On a canvas it squashes as the finger
// lands and springs back as it lifts, through RectTransform::drawScale, so the object's own scale stays free for tweens
// and animators.
class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;
  bool squashes = true;
  Event<> onPress;
  Event<> onRelease;  // However the press ends.
  Event<> onClick;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void ShowSquash();

  bool _held = false;
  float _sincePress = -1;  // Negative at rest.
};

}  // namespace engine
