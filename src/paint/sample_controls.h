#pragma once

#include "engine/ui/pointer.h"
#include "paint/colvane.h"

// Plain buttons for trying the painter out. Each needs a collider, and finds the scene's Colvane by itself.
namespace paint {

// Selects a mode with the usual settings. `pixels` is what PreReadTex made of `brush`, for the modes that wipe.
void SelectTool(Colvane& colvane, DrawMode mode, Texture brush, Colvane::SharedPixels pixels);

class SampleControl : public Component, public PointerHandler {
 public:
  void OnFirstFrame() override { m_Colvane = FindComponent<Colvane>(); }

 protected:
  Handle<Colvane> m_Colvane;
};

class CVBrush : public SampleControl {
 public:
  DrawMode _DrawMode = DrawMode::Pencil;
  Texture _Brush;

  void Reset(DrawMode chosen);

  void OnFirstFrame() override;
  void OnPointerClick(const PointerEvent&) override;

 private:
  Colvane::SharedPixels m_Pixels;
};

// Its colour is its sprite's.
class CVColor : public SampleControl {
 public:
  void Reset(Color chosen);

  void OnPointerClick(const PointerEvent&) override;

 private:
  Color OwnColor() const;
  void StandAt(float y);
};

class ClearByClolor : public SampleControl {
 public:
  Color32 _ClearColor;

  void OnPointerClick(const PointerEvent&) override { m_Colvane->Clear(_ClearColor); }
};

class ClearByTexture : public SampleControl {
 public:
  void OnPointerClick(const PointerEvent&) override { m_Colvane->Clear(); }
};

}  // namespace paint
