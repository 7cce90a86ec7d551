#pragma once

#include "engine/render/material.h"
#include "ride/sky/leap_frog_row.h"

namespace boats {

// A row of star fields, which fade in and out through the material that they share.
class PoolingStars : public LeapFrogRow {
 public:
  float _transition = 3;
  Material _changeMaterial;
  Color _toColor = Color::Clear();

  // Also plays its object's Sound.
  void ActivateStars();
  void DeactivateStars();

  void OnCreate() override { PlacePieces(); }
  void OnQuit() override { _changeMaterial.SetColor(_initColor); }

 private:
  static constexpr Color _initColor = Color::White();

  void StartFade(Color to, bool shown);
  Routine Fade(Color to, bool shown);
  void ShowPieces(bool shown);

  RoutineId _fade;
};

}  // namespace boats
