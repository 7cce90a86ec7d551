/*
 * Fades the shared material in a routine and switches the row's pieces around it: they are shown
 * as a fade in starts, but hidden only after a fade out has finished.
 */
#include "ride/sky/pooling_stars.h"

#include "ride/sky/color_fade.h"
#include "shell/sound/sound.h"

namespace boats {

void PoolingStars::ActivateStars() {
  if (_pieces.empty()) return;
  StartFade(_initColor, true);
  if (const auto sound = object.Get<Sound>()) sound->PlaySound();
  ShowPieces(true);
}

void PoolingStars::DeactivateStars() {
  if (!_pieces.empty()) StartFade(_toColor, false);
}

void PoolingStars::StartFade(Color to, bool shown) {
  if (!_changeMaterial) return;
  // Stopping the running fade keeps its closing ShowPieces from undoing the newer call.
  StopRoutine(_fade);
  _fade = StartRoutine(Fade(to, shown));
}

Routine PoolingStars::Fade(Color to, bool shown) {
  co_await FadeColor(_changeMaterial, to, _transition);
  ShowPieces(shown);
}

void PoolingStars::ShowPieces(bool shown) {
  for (const Object piece : _pieces) piece.SetActive(shown);
}

}  // namespace boats
