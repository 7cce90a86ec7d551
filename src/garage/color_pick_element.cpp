/*
 * Makes the clicked pot's colour the one to paint with. PickedColor is shared by the pots and read
 * by Brush::UseBrush, so a brush taken up later gets the same colour.
 */
#include "garage/color_pick_element.h"

#include "shell/sound/sound.h"

namespace boats {

void PaintElements::Wear(Color color) {
  constexpr Color kGray = Color::Hex(0xB4B4B4);
  for (const auto& [coloringObject, pattern] : objetcs) {
    coloringObject->color = color;
    // White paint gets a grey pattern, since a white one would not show on it; other colours get
    // white.
    if (pattern) pattern->color = color == Color::White() ? kGray : Color::White();
  }
}

void ColorPickElement::OnCreate() { _sound = object.Get<Sound>(); }

void ColorPickElement::OnFirstFrame() {
  m_Colvane = PaintDepartment::instance->colvane;
  Pick(kFirstOnLoad);
  _isSelected = selection->color == kSelectionActive;
}

void ColorPickElement::Pick(Color color) {
  PickedColor = color;
  if (m_Colvane) m_Colvane->SetColor(Color32::From(color));
}

Color ColorPickElement::SetColor() {
  Pick(colorPick->color);
  return PickedColor;
}

void ColorPickElement::OnClick() {
  paintElements->Wear(SetColor());
  // Reset reaches this pot too, so Select(true) has to come after.
  for (const auto& pot : object.Parent().GetAllInChildren<ColorPickElement>()) pot->Reset();
  Select(true);
  _sound->PlaySound();
}

void ColorPickElement::Select(bool selected) {
  _isSelected = selected;
  selection->color = selected ? kSelectionActive : kDeactive;
}

}  // namespace boats
