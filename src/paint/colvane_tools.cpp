/*
 * Switches between tools by setting up what the drawing code reads: mode, line spacing, brush,
 * colours and effects. Most tools go through UseMode, then load a brush, then colour it. That
 * order matters, because SetColor ignores its colour while the mode is still Paster, and it writes
 * into whatever brush is loaded at the time. The wipes set _PaintColor directly instead, as their
 * brush only gives a shape.
 */
#include "paint/colvane.h"

namespace paint {

void Colvane::UseMode(DrawMode mode, Template particlePrefab, AudioClip audioClip) {
  // Must come first: SetParticle and SetAudio choose their defaults by _DrawMode.
  _DrawMode = mode;
  SetParticle(particlePrefab);
  SetAudio(audioClip);
}

void Colvane::UsePencil(Color32 color, int brushSize, Template particlePrefab, AudioClip audioClip) {
  _BrushSize = brushSize;
  UseMode(DrawMode::Pencil, particlePrefab, audioClip);
  // The size is the disk's radius as well as the line threshold: 5 gives a square of 10 by 10 and
  // stamps 2 pixels apart.
  m_BrushPixels = MakeDisk(brushSize, color);
  SetColor(color);
}

void Colvane::UseBrush(Texture tex, Color32 color, Template particlePrefab, AudioClip audioClip) {
  _BrushSize = kDefaultBrushSize;
  UseMode(DrawMode::Brush, particlePrefab, audioClip);
  ReadBrushTex(tex);
  // Replaces the texture's own colours and keeps its alpha, so the texture acts as a shape.
  SetColor(color);
}

void Colvane::UseRainbow(Texture tex, Template particlePrefab, AudioClip audioClip) {
  _BrushSize = kDefaultBrushSize;
  UseMode(DrawMode::Rainbow, particlePrefab, audioClip);
  ReadBrushTex(tex);
  // Sets no new colour, but tints the fresh brush and restarts the drift from the chosen one.
  SetColor(_PaintColor);
}

void Colvane::UseRainbow(int brushSize, Template particlePrefab, AudioClip audioClip) {
  _BrushSize = kDefaultBrushSize;
  UseMode(DrawMode::Rainbow, particlePrefab, audioClip);
  // Here the size is only the disk's radius; the line spacing stays at the default.
  m_BrushPixels = MakeDisk(brushSize, _PaintColor);
  SetColor(_PaintColor);
}

void Colvane::UseSpray(Texture tex, Color32 color, Template particlePrefab, AudioClip audioClip) {
  UseMode(DrawMode::Spray, particlePrefab, audioClip);
  ReadBrushTex(tex);
  SetColor(color);
}

void Colvane::UseScatter(Texture tex, Colors colors, Template particlePrefab, AudioClip audioClip) {
  m_NeedCustomColors = !std::holds_alternative<Color32>(colors);
  m_NeedMultBrushes = false;
  UseMode(DrawMode::Scatter, particlePrefab, audioClip);
  ReadBrushTex(tex);
  if (m_NeedCustomColors) {
    // The brush is not tinted yet, since DrawScatterBrush picks a colour before each stamp.
    m_CustomColors = std::get<std::vector<Color32>>(colors);
  } else {
    SetColor(std::get<Color32>(colors));
  }
}

void Colvane::UseScatterPro(const Brushes& brushes, Colors colors, float rotateValue, float scaleValue,
                            Template particlePrefab, AudioClip audioClip) {
  m_NeedCustomColors = !std::holds_alternative<Color32>(colors);
  m_NeedMultBrushes = !std::holds_alternative<Texture>(brushes);
  m_RotateValue = rotateValue;
  m_ScaleValue = scaleValue;
  UseMode(DrawMode::ScatterPro, particlePrefab, audioClip);
  if (m_NeedMultBrushes) {
    ReadMultBrushTex(std::get<std::vector<Texture>>(brushes));
  } else {
    ReadBrushTex(std::get<Texture>(brushes));
  }
  if (m_NeedCustomColors) {
    // Stores the list and keeps the current paint colour, which the particles go on using.
    SetColor(_PaintColor, std::get<std::vector<Color32>>(colors));
  } else {
    SetColor(std::get<Color32>(colors));
  }
}

void Colvane::ReadMultBrushTex(const std::vector<Texture>& texes) {
  // Builds each entry with the explicit constructor from Texture, so all pixels are copied now and
  // not while drawing.
  m_MultBrushPixels = std::vector<PixelsData>(texes.begin(), texes.end());
}

void Colvane::UseRail(const Wipe& wipe, int brushSize, std::optional<Color32> color, Template particlePrefab,
                      AudioClip audioClip) {
  // Set before UseMode, because SetParticle gives the new particles this colour.
  _PaintColor = color.value_or(_PaintColor);
  UseMode(DrawMode::Rail, particlePrefab, audioClip);
  UseWipe(wipe, brushSize);
}

void Colvane::UseSand(const Wipe& wipe, int brushSize, std::optional<Color32> color, Template particlePrefab,
                      AudioClip audioClip) {
  _PaintColor = color.value_or(_PaintColor);
  UseMode(DrawMode::Sand, particlePrefab, audioClip);
  UseWipe(wipe, brushSize);
}

void Colvane::UsePattern(const Wipe& wipe, int brushSize, std::optional<Color32> color, Template particlePrefab,
                         AudioClip audioClip) {
  // Tints only the particles; DrawPatternBrush takes its colours from the picture.
  _PaintColor = color.value_or(_PaintColor);
  UseMode(DrawMode::Pattern, particlePrefab, audioClip);
  UseWipe(wipe, brushSize);
}

void Colvane::UseWipe(const Wipe& wipe, int brushSize) {
  _BrushSize = brushSize;
  if (const Texture* const tex = std::get_if<Texture>(&wipe)) {
    // Tiles the texture over the whole canvas each time the tool is chosen. Passing the result of
    // PreReadTex avoids that, as the branch below only shares the buffer.
    ReadWipeTex(*tex);
  } else {
    m_WipePixels = std::get<SharedPixels>(wipe);
  }
  // DrawWipeBrush never reads the disk's colour, so any would do.
  m_BrushPixels = MakeDisk(brushSize, {255, 255, 255, 255});
}

void Colvane::UsePaster(Texture tex, bool autoPaster) {
  // Goes round UseMode and SetColor: the texture keeps its colours, and the former effects stay
  // loaded but unplayed, as HeldStep returns before PlayEffects in this mode.
  _DrawMode = DrawMode::Paster;
  m_AutoPaster = autoPaster;
  ReadBrushTex(tex);
}

}  // namespace paint
