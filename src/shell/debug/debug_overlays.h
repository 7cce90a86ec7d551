#pragma once

#include "common/prelude.h"
#include "engine/ui/gui_overlay.h"

namespace boats {

// The frame rate and the size of the scene's meshes.
class Statistics : public GuiOverlay {
 public:
  static inline int verts = 0;
  static inline int tris = 0;

  bool Show_Stats = false;
  bool Show_FPS = false;
  bool Show_Tris = false;
  bool Show_Verts = false;
  float updateInterval = 0.5f;
  float fps = 0;

  std::vector<GuiLabel> Labels() const override;
  void OnFirstFrame() override { timeleft = updateInterval; }
  void OnFrame() override;

 private:
  static void CountMeshes();

  float accum = 0;
  int frames = 0;
  float timeleft = 0;
};

// The smoothed frame time and frame rate, in one line.
class FPSDisplayq : public GuiOverlay {
 public:
  std::vector<GuiLabel> Labels() const override;
  void OnFrame() override;

 private:
  float deltaTime = 0;
};

}  // namespace boats
