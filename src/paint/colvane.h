#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "paint/pixels_data.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace paint {

enum class DrawMode : std::int32_t { Pencil, Brush, Spray, Scatter, ScatterPro, Rail, Sand, Pattern, Paster, Rainbow };

// Rail, Sand and Pattern paint through a picture that lies still under the whole canvas.
constexpr bool IsWipe(DrawMode mode) {
  return mode == DrawMode::Rail || mode == DrawMode::Sand || mode == DrawMode::Pattern;
}

// Lets a finger paint a texture. It paints into a copy in memory, uploads that at most once a frame, and shows the
// texture on a quad of 100 pixels to the unit, centred on its object. The texture's alpha is the mask: a pixel without
// any takes no paint, and painting never changes it.
class Colvane : public Component {
 public:
  using SharedPixels = std::shared_ptr<const PixelBuffer>;
  // A texture to tile, or what PreReadTex made of one.
  using Wipe = std::variant<Texture, SharedPixels>;
  // One for all stamps, or a list to pick from for each.
  using Colors = std::variant<Color32, std::vector<Color32>>;
  using Brushes = std::variant<Texture, std::vector<Texture>>;

  static constexpr float kPixelsPerUnit = 100;
  static constexpr int kDefaultBrushSize = 5;

  DrawMode _DrawMode = DrawMode::Pencil;
  Color32 _PaintColor{255, 0, 0, 255};
  Color32 _ClearColor{255, 0, 0, 255};
  Texture _PaintTexture;
  bool _CanParticle = true;
  bool _CanAudio = true;
  // In pixels. A line is drawn only for a longer move than this, with stamps half of it apart.
  int _BrushSize = kDefaultBrushSize;

  // --- The canvas
  void SetPaintTexture(Texture tex);
  Texture GetPaintTexture() const { return _PaintTexture; }
  // `tex` repeated over the size of the paint texture.
  SharedPixels PreReadTex(Texture tex) const;
  void Clear(Color32 color);
  // Back to the texture as it was last read.
  void Clear();
  // Makes what lies outside the outline drawn in `tex` unpaintable.
  void SetOutAreaFromTex(Texture tex);
  void Pause() { m_IsPause = m_HitOutside = true; }
  void Resume() { m_IsPause = false; }
  bool _CanPaint() const { return !m_IsPause; }
  int UploadCount() const { return m_UploadCount; }

  // --- Colour. A paster keeps its own colours, and ignores the first form.
  void SetColor(Color32 color);
  void SetColor(Color32 mainColor, std::vector<Color32> subColors);
  Color32 GetColor() const { return _PaintColor; }

  // --- Tools. Without a template or a clip the mode gets its default one.
  void UsePencil(int brushSize) { UsePencil(_PaintColor, brushSize); }
  void UsePencil(Color32 color, int brushSize, Template particlePrefab = {}, AudioClip audioClip = {});
  void UseBrush(Texture tex) { UseBrush(tex, _PaintColor); }
  void UseBrush(Texture tex, Color32 color, Template particlePrefab = {}, AudioClip audioClip = {});
  void UseRainbow(Texture tex, Template particlePrefab = {}, AudioClip audioClip = {});
  void UseRainbow(int brushSize, Template particlePrefab = {}, AudioClip audioClip = {});
  void UseSpray(Texture tex) { UseSpray(tex, _PaintColor); }
  void UseSpray(Texture tex, Color32 color, Template particlePrefab = {}, AudioClip audioClip = {});
  void UseScatter(Texture tex, Template particlePrefab = {}, AudioClip audioClip = {}) {
    UseScatter(tex, _PaintColor, particlePrefab, audioClip);
  }
  void UseScatter(Texture tex, Colors colors, Template particlePrefab = {}, AudioClip audioClip = {});
  void UseScatterPro(const Brushes& brushes, Colors colors, float rotateValue, float scaleValue,
                     Template particlePrefab = {}, AudioClip audioClip = {});
  // A stencil that lets the paint colour through.
  void UseRail(const Wipe& wipe, int brushSize, std::optional<Color32> color = {}, Template particlePrefab = {},
               AudioClip audioClip = {});
  // The picture's red shades the paint colour.
  void UseSand(const Wipe& wipe, int brushSize, std::optional<Color32> color = {}, Template particlePrefab = {},
               AudioClip audioClip = {});
  // Uncovers the picture itself.
  void UsePattern(const Wipe& wipe, int brushSize, std::optional<Color32> color = {}, Template particlePrefab = {},
                  AudioClip audioClip = {});
  // With `autoPaster` a press stamps it; otherwise only Paster does, at a point of the world.
  void UsePaster(Texture tex, bool autoPaster);
  void Paster(Vec2 pos, float delay = 0);

  // --- Drawing, in texture pixels. The first is the plain stamp; the others draw as the mode does.
  void DrawBrush(int x, int y);
  void DrawStamp(int x, int y);
  void DrawLine(Vec2 start, Vec2 end);

  // --- Effects
  void SetParticle(Template particlePrefab);
  void SetAudio(AudioClip audioClip);

  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { m_HitOutside = true; }

 private:
  void CreatePaint();
  void ReadPaintTex(Texture tex);
  void UpdateTexture();
  void Upload();
  std::uint8_t GetAlpha(int x, int y) const { return m_PaintPixels.At(x, y)[kAlpha]; }
  void SetAlpha(int x, int y) { m_PaintPixels.At(x, y)[kAlpha] = 0; }
  void FloodOutside(const PixelsData& outline, const PixelsData& known, int stepX, int stepY);

  void MousePaint();
  void TouchPaint();
  std::optional<Vec2> PixelAt(Vec2 worldPoint) const;
  bool FollowPointer(Vec2 screen);
  bool HeldStep(Vec2 screen);
  bool PressStep(Vec2 screen);
  void LineStep();

  void UseMode(DrawMode mode, Template particlePrefab, AudioClip audioClip);
  void UseWipe(const Wipe& wipe, int brushSize);
  void ReadBrushTex(Texture tex) { m_BrushPixels = PixelsData(tex); }
  void ReadMultBrushTex(const std::vector<Texture>& texes);
  void ReadWipeTex(Texture tex) { m_WipePixels = PreReadTex(tex); }
  void ApplyColorToBrush(Color32 color) { ApplyColor(m_BrushPixels, color); }
  void TakeColor(Color32 color);

  bool TakeTurn(int x, int y, float distance, float seconds);
  Color32 PickCustomColor() const;
  void StampPixels(const PixelsData& stamp, int left, int bottom, float brightness = 1);
  glm::ivec2 BrushCorner(int x, int y) const { return {x - m_BrushPixels.Width / 2, y - m_BrushPixels.Height / 2}; }
  void DrawRainbowBrush(int x, int y);
  void DrawSprayBrush(int x, int y);
  void DrawScatterBrush(int x, int y);
  void DrawScatterProBrush(int x, int y);
  void DrawRailBrush(int x, int y);
  void DrawSandBrush(int x, int y);
  void DrawPatternBrush(int x, int y);
  template <class Shade>
  void DrawWipeBrush(int x, int y, Shade shade);

  void PlayEffects();
  void StopEffects();
  Routine IE_ChangeParticleRate(float rate);

  PixelsData m_PaintPixels;
  PixelsData m_ClearPixels;
  PixelsData m_BrushPixels;
  SharedPixels m_WipePixels;
  std::vector<PixelsData> m_MultBrushPixels;
  std::vector<Color32> m_CustomColors;
  Color32 m_RainbowColor;
  float m_RotateValue = 0;
  float m_ScaleValue = 0;
  bool m_NeedCustomColors = false;
  bool m_NeedMultBrushes = false;
  bool m_AutoPaster = true;

  Vec2 m_UVPos{0};
  Vec2 m_LastUVPos{0};
  bool m_HitOutside = true;
  bool m_IsPause = false;
  bool m_NeedUpdate = false;
  int m_UploadCount = 0;
  float m_LastDrawTime = 0;
  Vec2 m_LastDrawPos{0};

  Object m_ParticleGO;
  Handle<ParticleSystem> m_ParticlePS;
  float m_ParticleStartRate = 0;
  Handle<AudioSource> m_AudioSource;
};

}  // namespace paint
