#pragma once

#include "garage/paint_department.h"

namespace boats {

class Sound;

struct ColoringObjects {
  Handle<SpriteRenderer> coloringObject;
  Handle<SpriteRenderer> pattern;  // Drawn over it; may be none.
};

// The decorations that wear the picked colour.
class PaintElements : public Component {
 public:
  std::vector<ColoringObjects> objetcs;

  void Wear(Color color);
};

// One pot of paint.
class ColorPickElement : public Component {
 public:
  static constexpr Color kFirstOnLoad = Color::Hex(0xFF2C2D);
  static constexpr Color kDeactive = Color::Hex(0x6B4949);

  static inline Color PickedColor = kFirstOnLoad;

  Handle<SpriteRenderer> selection;
  Handle<SpriteRenderer> colorPick;  // Its colour is the paint's.
  Handle<PaintElements> paintElements;

  void OnClick();
  Color SetColor();
  void Reset() { Select(false); }
  bool IsSelected() const { return _isSelected; }

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void Pick(Color color);
  void Select(bool selected);

  Handle<Colvane> m_Colvane;
  Handle<Sound> _sound;
  bool _isSelected = false;
};

}  // namespace boats
