#pragma once

#include "common/prelude.h"

namespace boats {

enum class ParalaxMethod { XPosition, TextureOffset };

struct ParalaxLayer {
  Object layer;
  ParalaxMethod paralaxMethod = ParalaxMethod::XPosition;
  float step = 0;  // World units, or repeats of the layer's RawImage.
};

// Slides the workshop past the boat, from one department to the next.
class GarageAnimations : public Component {
 public:
  static inline Handle<GarageAnimations> instance;

  float time = 1;
  std::vector<ParalaxLayer> paralaxLayers;
  Event<float> _onSlide;  // +1 towards the next department, -1 back.

  void AnimateNext(Action onComplete) { Animate(1, onComplete); }
  void AnimatePrevious(Action onComplete) { Animate(-1, onComplete); }

  void OnCreate() override { instance = this; }

 private:
  void Animate(float direction, Action onComplete);
};

}  // namespace boats
