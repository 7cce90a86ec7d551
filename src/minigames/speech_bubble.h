#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace boats {

class Island;

// Shows one wish out of several while its island is open. The cloud is the sprite of its own object.
class SpeechBubble : public Component {
 public:
  void SelectPicture();
  void FadeIn() { FadeTo(1, _fadeDuration); }
  void FadeInWithChildren(float duration);
  void FadeOut(Action onComplete = {}) { FadeAway(_fadeDuration, std::move(onComplete)); }
  void FadeOutWithChildren(float duration, Action onComplete = {});
  void OnIslandOpen() { SelectPicture(); }
  void OnIslandClose();

  void OnFirstFrame() override;

  std::vector<Handle<SpriteRenderer>> _pictures;
  float _fadeDuration = 1;

 private:
  void FadeTo(float alpha, float duration);
  void FadeAway(float duration, Action onComplete);
  void StopFades();
  void Hide();

  Handle<SpriteRenderer> _cloud;
  Handle<SpriteRenderer> _selectedPicture;
  Handle<Island> _island;
  Tween _cloudAlpha;
  Tween _pictureAlpha;
  std::vector<Tween> _childrenAlpha;
};

}  // namespace boats
