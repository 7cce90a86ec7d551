/*
 * Keeps the open popups in order with the top one last, and hides from that end.
 */
#include "shell/popups/ui_controller.h"

#include "shell/popups/base_popup.h"
#include "shell/sound/sounds_player.h"

namespace boats {

void UIController::OnCreate() {
  if (!instance) instance = this;
}

void UIController::AddPopup(Handle<BasePopup> popup) {
  onPopupAdded.Raise();
  // With A, B and C open, adding A again gives B, C, A.
  std::erase(instance->popupsAtScene, popup);
  instance->popupsAtScene.push_back(popup);
}

void UIController::RemovePopup(Handle<BasePopup> popup) {
  // Only the removal that empties the stack raises the event; repeating it raises nothing.
  if (std::erase(instance->popupsAtScene, popup) > 0 && !HasOpenPopup()) onAllPopupsRemoved.Raise();
}

bool UIController::HideActive() {
  if (!HasOpenPopup()) return false;
  instance->popupsAtScene.back()->Hide();
  return true;
}

void UIController::PlayClickSound() {
  if (instance) SoundsPlayer::Play(instance->clickSound);
}

}  // namespace boats
