#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/tween/tween.h"

namespace boats {

// Fades the lines on and below its object, and tells the animators there to show or hide the rest.
class ConstellationFade : public Component {
 public:
  static constexpr const char* kShouldDisappear = "ShouldDisappear";

  void ConstellationFadeIn();
  void ConstellationFadeOut();

  void OnEnable() override { ConstellationFadeIn(); }

 private:
  void FadeLines(bool shown);
  void SetShouldDisappear(bool value);

  std::vector<Tween> _tweens;
};

// Lays a row of constellations across the sky at its first frame.
class ConstellationControl : public Component {
 public:
  std::vector<Template> _constellations;
  float _interval = 13;
  float _distanceCoefficient = 0.75f;  // The larger, the farther behind the viewer the row starts.
  int _totalAmount = 6;

  void TurnOn();
  void TurnOff();

  void OnFirstFrame() override;

 private:
  std::vector<Handle<ConstellationFade>> _fades;
};

}  // namespace boats
