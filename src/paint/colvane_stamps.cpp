/*
 * Puts the tools' marks into the canvas copy. DrawStamp picks the routine for the current mode,
 * and DrawLine repeats it along a path. The stamping modes end in StampPixels, which lays a
 * picture's own colours down; the three wipes share DrawWipeBrush, which uses the brush for its
 * shape and takes the colour from a callback. Both raise m_NeedUpdate and leave the upload to the
 * frame's end. Spray and the scatter modes first ask TakeTurn, which holds one last place and time
 * for all of them.
 */
#include <cstring>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "paint/colvane.h"
#include "paint/stamping.h"

namespace paint {
namespace {

// A mode that dabs waits for the pointer to move this far, or for this long, and misses it by up to `jitter`.
struct Dabbing {
  float distance;
  float seconds;
  int jitter;

  glm::ivec2 DrawOffset() const { return {Random::Range(-jitter, jitter), Random::Range(-jitter, jitter)}; }
};
constexpr Dabbing kSpray{50, 0.2f, 3};
constexpr Dabbing kScatter{20, 0.15f, 20};

constexpr float kHalfTurn = 3.14f;
constexpr float kMostShrinking = 0.8f;
constexpr float kNeutralSand = 200;
constexpr int kCoveringAlpha = 250;

std::uint8_t Drift(std::uint8_t channel) {
  // Red {255, 0, 0} shows the limits: red leaves as 250 or 254, while green and blue jump to 50 at
  // the first step, since 0 plus or minus 5 is clamped.
  constexpr int kStep = 5, kDarkest = 50, kBrightest = 254;
  return std::clamp(channel + kStep * Random::Range(-1, 2), kDarkest, kBrightest);
}

template <class T>
const T& PickFrom(const std::vector<T>& list) {
  // An empty list makes `at` throw, so a list of colours or brushes needs at least one entry. The
  // result refers into the list and is good only while that is unchanged.
  return list.at(Random::Range(0, static_cast<int>(list.size())));
}

}  // namespace

void Colvane::DrawLine(Vec2 start, Vec2 end) {
  WalkLine(start, end, _BrushSize / 2, [this](int x, int y) { DrawStamp(x, y); });
}

void Colvane::DrawStamp(int x, int y) {
  switch (_DrawMode) {
    case DrawMode::Pencil:
    case DrawMode::Brush: return DrawBrush(x, y);
    case DrawMode::Spray: return DrawSprayBrush(x, y);
    case DrawMode::Scatter: return DrawScatterBrush(x, y);
    case DrawMode::ScatterPro: return DrawScatterProBrush(x, y);
    case DrawMode::Rail: return DrawRailBrush(x, y);
    case DrawMode::Sand: return DrawSandBrush(x, y);
    case DrawMode::Pattern: return DrawPatternBrush(x, y);
    case DrawMode::Rainbow: return DrawRainbowBrush(x, y);
    case DrawMode::Paster: return;
  }
}

void Colvane::StampPixels(const PixelsData& stamp, int left, int bottom, float brightness) {
  ForEachCoveredPixel(m_PaintPixels, stamp, left, bottom, [brightness](std::uint8_t* pixel, const std::uint8_t* ink) {
    // An alpha of 250 or more counts as full. The shortcut copies the ink as it is, so it is open
    // only at a brightness of 1; any other value has to go through Blend to take effect.
    if (brightness == 1 && ink[kAlpha] >= kCoveringAlpha) {
      std::memcpy(pixel, ink, kAlpha);  // What blending would give, and most of a brush.
    } else {
      Blend(pixel, brightness * ink[0], brightness * ink[1], brightness * ink[2], ink[kAlpha]);
    }
  });
  m_NeedUpdate = true;
}

void Colvane::DrawBrush(int x, int y) {
  const glm::ivec2 corner = BrushCorner(x, y);
  StampPixels(m_BrushPixels, corner.x, corner.y);
}

void Colvane::DrawRainbowBrush(int x, int y) {
  const Color32 chosen = _PaintColor;
  // SetColor recolours the brush and the particles, and stores the drifted colour in
  // m_RainbowColor for the next step to go on from. It also overwrites _PaintColor, which is put
  // back below so that GetColor still returns the chosen colour.
  SetColor({Drift(m_RainbowColor.r), Drift(m_RainbowColor.g), Drift(m_RainbowColor.b), m_RainbowColor.a});
  _PaintColor = chosen;
  DrawBrush(x, y);
}

bool Colvane::TakeTurn(int x, int y, float distance, float seconds) {
  const Vec2 place(x, y);
  // Refuses only a dab that is both near and soon. For the spray, 30 pixels after 0.1 s is
  // refused, but 30 pixels after 0.25 s or 60 pixels after 0.1 s passes. A refusal leaves the
  // stored place and time alone, so slow moves add up.
  if (Distance(m_LastDrawPos, place) < distance && Time::Now() - m_LastDrawTime < seconds) return false;
  m_LastDrawTime = Time::Now();
  m_LastDrawPos = place;
  return true;
}

Color32 Colvane::PickCustomColor() const { return PickFrom(m_CustomColors); }

void Colvane::DrawSprayBrush(int x, int y) {
  if (!TakeTurn(x, y, kSpray.distance, kSpray.seconds)) return;
  const glm::ivec2 offset = kSpray.DrawOffset();
  DrawBrush(x + offset.x, y + offset.y);
}

void Colvane::DrawScatterBrush(int x, int y) {
  if (!TakeTurn(x, y, kScatter.distance, kScatter.seconds)) return;
  const glm::ivec2 corner = BrushCorner(x, y) + kScatter.DrawOffset();
  if (m_NeedCustomColors) ApplyColorToBrush(PickCustomColor());
  // A single colour is varied by dimming: a draw of 2 gives 0.7 + 0.15 = 0.85. Colours from a list
  // are stamped as they are.
  const float brightness = m_NeedCustomColors ? 1 : 0.7f + 0.075f * Random::Range(1, 5);
  StampPixels(m_BrushPixels, corner.x, corner.y, brightness);
}

void Colvane::DrawScatterProBrush(int x, int y) {
  if (!TakeTurn(x, y, kScatter.distance, kScatter.seconds)) return;
  const PixelsData& brush = m_NeedMultBrushes ? PickFrom(m_MultBrushPixels) : m_BrushPixels;
  // A rotate value of 0.5 allows about a quarter turn either way, and 1 about a half turn.
  const PixelsData rotated = RotatePixels(brush, Random::Range(-kHalfTurn * m_RotateValue, kHalfTurn * m_RotateValue));
  // A scale value of 0.5 allows rates from 0.6 to 1, and 1 allows 0.2 to 1. Above 1.25 the lower
  // end is negative, and ScalePixels answers such a rate with an empty stamp.
  PixelsData stamp = ScalePixels(rotated, Random::Range(1 - kMostShrinking * m_ScaleValue, 1.f));
  // Centred by the stamp's own size; BrushCorner would measure m_BrushPixels, which has another
  // size after turning and scaling.
  const glm::ivec2 corner = Vec2(x, y) - Vec2(stamp.Width, stamp.Height) / 2.f + Vec2(kScatter.DrawOffset());
  // Colours the temporary stamp, so the brushes it was made from stay unchanged.
  ApplyColor(stamp, m_NeedCustomColors ? PickCustomColor() : _PaintColor);
  StampPixels(stamp, corner.x, corner.y);
}

// The disk only says where; `shade(wipePixel)` says towards which colour, and the wipe's alpha how far.
template <class Shade>
void Colvane::DrawWipeBrush(int x, int y, Shade shade) {
  m_NeedUpdate = true;
  // It may have been read for an earlier paint texture.
  if (!m_WipePixels || m_WipePixels->size() != m_PaintPixels.Pixels.size()) return;
  const std::uint8_t* const canvas = m_PaintPixels.Pixels.data();
  const std::uint8_t* const wipe = m_WipePixels->data();
  const glm::ivec2 corner = BrushCorner(x, y);
  ForEachCoveredPixel(m_PaintPixels, m_BrushPixels, corner.x, corner.y, [=](std::uint8_t* pixel, const std::uint8_t*) {
    // The same byte offset in both buffers is the same pixel, which keeps the picture still while
    // the brush moves. This is why the sizes are compared first.
    const std::uint8_t* const under = wipe + (pixel - canvas);
    const Color32 target = shade(under);
    Blend(pixel, target.r, target.g, target.b, under[kAlpha]);
  });
}

void Colvane::DrawRailBrush(int x, int y) {
  DrawWipeBrush(x, y, [color = _PaintColor](const std::uint8_t*) { return color; });
}

void Colvane::DrawSandBrush(int x, int y) {
  DrawWipeBrush(x, y, [color = _PaintColor](const std::uint8_t* grain) {
    // A red of 200 leaves the colour as it is. At 100 a channel of 180 becomes 90; at 255 a
    // channel of 220 would be 280.5, which the clamp holds at 255 before the cast to a byte.
    const float light = grain[0] / kNeutralSand;
    const auto lit = [light](std::uint8_t channel) {
      return static_cast<std::uint8_t>(Clamp(light * channel, 0, 255));
    };
    return Color32{lit(color.r), lit(color.g), lit(color.b)};
  });
}

void Colvane::DrawPatternBrush(int x, int y) {
  DrawWipeBrush(x, y, [](const std::uint8_t* pattern) { return Color32{pattern[0], pattern[1], pattern[2]}; });
}

}  // namespace paint
