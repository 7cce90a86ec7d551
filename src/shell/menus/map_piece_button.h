#pragma once

#include "common/constants_boat.h"
#include "common/prelude.h"
#include "engine/render/renderer.h"
#include "engine/ui/pointer.h"

namespace boats {

class Sound;

// One port on the map. The renderer of its object lights up under the finger, and a tap starts the ride there.
class MapPieceButton : public Component, public PointerHandler {
 public:
  static constexpr Color PRESSED_BTN_MATERIAL_COLOR{1, 0.611f, 0.196f, 1};

  PortNameEnum _portToLoad = PortNameEnum::None;

  void OnCreate() override;
  void OnPointerEnter(const PointerEvent&) override { _currentMaterial->color = PRESSED_BTN_MATERIAL_COLOR; }
  void OnPointerExit(const PointerEvent&) override { _currentMaterial->color = _startColor; }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  Handle<Renderer> _currentMaterial;
  Color _startColor;
  Handle<Sound> _sound;
};

}  // namespace boats
