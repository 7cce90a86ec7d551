#pragma once

#include "content/widgets/widgets.h"
#include "shell/popups/base_popup.h"
#include "shell/popups/parent_gate_numbers.h"

namespace boats {

// Both stop the touches that land on them.
Handle<CanvasGroup> AddDimming(Object parent);
Handle<RectTransform> AddBoard(Object parent, std::string name, Vec2 size);
// Centres its children on `position`, side by side.
Object AddRow(Object board, Vec2 position, float spacing);
void HideOnClick(Handle<Button> button, Handle<BasePopup> popup);

// Gives a popup its dimming screen (a Button named "Fade") and a board of that size (its `content`), and leaves it
// hidden. Its object must fill the popups' canvas.
void DressPopup(Handle<BasePopup> popup, Vec2 size);

template <class Popup>
Handle<Popup> AddPopup(Object popups, std::string name, Vec2 size) {
  const Object root = AddStretchedRect(popups, std::move(name))->object;
  const Handle<Popup> popup = root.Add<Popup>();
  DressPopup(popup, size);
  return popup;
}

// On the board's upper right corner, named "CloseButton". The caller says what it does.
Handle<Button> AddCloseButton(Object board);
Handle<Button> FadeButton(Handle<BasePopup> popup);

Handle<ParentGateNumbers> AddParentGate(Object popups);
Handle<BasePopup> AddConnectionAlert(Object popups);
Handle<ExitPopup> AddExitPopup(Object popups);

}  // namespace boats
