/*
 * Swaps the UI for the content object and back, holding the touch lock for as long as the content
 * is shown.
 */
#include "shell/scenes/loading_screen.h"

#include "engine/ui/canvas.h"
#include "shell/touch/lock_touches.h"

namespace boats {

void LoadingScreen::Show() {
  LockTouches::Lock();
  SetShown(true);
}

void LoadingScreen::Hide() {
  LockTouches::Unlock();
  SetShown(false);
}

void LoadingScreen::SetShown(bool shown) {
  for (const auto& canvas : FindComponents<Canvas>()) canvas->SetEnabled(!shown);
  content.SetActive(shown);
}

}  // namespace boats
