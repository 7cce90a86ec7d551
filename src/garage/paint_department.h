#pragma once

#include "engine/render/sprite_renderer.h"
#include "garage/departments.h"
#include "paint/colvane.h"

namespace boats {

using paint::Colvane;
using paint::DrawMode;

class Brush;

// The glow round the tool and the colour that are picked.
inline constexpr Color kSelectionActive = Color::Hex(0xFDFF76);

// Where the child paints. The painter goes as soon as a scene switch begins; from then on these do nothing.
class PaintDepartment : public DepartmentBase {
 public:
  static inline Handle<PaintDepartment> instance;

  Handle<Brush> lastBrush;  // None while the sponge is in hand.
  Object paintCarMesh;
  Handle<Colvane> colvane;

  void PrepareCar() override;
  void DeactivateObjects() override;
  // Back to the mode's default ones.
  void ClearParticles();
  void SetActivePaint(bool value);
  void SetPaintTexture(Texture tex);
  void ClearPaintTexture();

  void OnCreate() override { instance = this; }
};

// What hangs on the tool wall. One of a parent's tools is in hand at a time.
class PaintTool : public Component {
 public:
  static constexpr Color kDeactive{0, 0, 0, 0.39f};

  std::string paintToolName;
  AudioClip audioClip;
  Handle<SpriteRenderer> selection;

  // Puts it back.
  virtual void Reset();

 protected:
  static constexpr float kInHandAngle = 30;

  // Puts all the others back.
  void TakeInHand();
};

}  // namespace boats
