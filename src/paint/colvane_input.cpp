/*
 * Turns the pointer into strokes. Each frame FollowPointer maps it to a texture pixel, HeldStep or
 * PressStep stamps there, and LineStep fills the gap since the last position. m_UVPos and
 * m_LastUVPos are the two ends of that gap, and m_HitOutside tells that the next hit begins a new
 * stretch.
 */
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "paint/colvane.h"

namespace paint {

void Colvane::OnFrame() {
  const bool hasMouse = Platform::current == RuntimePlatform::Windows || Platform::current == RuntimePlatform::MacOS;
  if (!m_IsPause) hasMouse ? MousePaint() : TouchPaint();
  // Runs while paused too, so a stamp made through Paster still reaches the texture.
  UpdateTexture();
}

void Colvane::MousePaint() {
  const Vec2 pointer = Input::PointerPosition();
  if (Input::PointerHeld() && !HeldStep(pointer)) return;
  if (Input::PointerUp()) StopEffects();
  if (Input::PointerDown() && !PressStep(pointer)) return;
  LineStep();
}

void Colvane::TouchPaint() {
  if (Input::TouchCount() == 0) return StopEffects();
  const Touch touch = Input::Touches().front();
  if (touch.fingerId != 0) return;
  if (touch.phase == TouchPhase::Moved && !HeldStep(touch.position)) return;
  if (touch.phase == TouchPhase::Ended) StopEffects();
  if (touch.phase == TouchPhase::Began && !PressStep(touch.position)) return;
  LineStep();
}

std::optional<Vec2> Colvane::PixelAt(Vec2 worldPoint) const {
  const Vec2 size(m_PaintPixels.Width, m_PaintPixels.Height);
  // On a canvas of 200 by 100, the local point (0.5, -0.25) becomes (50, -25) + (100, 50) = (150,
  // 25).
  const Vec2 pixel = object.ToLocal(worldPoint) * kPixelsPerUnit + size / 2.f;
  if (!Rect{Vec2(0), size}.Contains(pixel)) return {};
  return pixel;
}

// False off the quad. No line is drawn across a stretch that the pointer spent there.
bool Colvane::FollowPointer(Vec2 screen) {
  const Handle<Camera> camera = Camera::Main();
  const std::optional<Vec2> pixel = camera ? PixelAt(camera->ScreenToWorld(screen)) : std::nullopt;
  if (pixel) {
    // Must come before m_UVPos is overwritten, as it may need the old value. After a miss, a pause
    // or a disable both ends are the new pixel.
    m_LastUVPos = m_HitOutside ? *pixel : m_UVPos;
    m_UVPos = *pixel;
  }
  m_HitOutside = !pixel;
  return !m_HitOutside;
}

bool Colvane::HeldStep(Vec2 screen) {
  if (!FollowPointer(screen)) return false;
  if (_DrawMode == DrawMode::Paster) return true;
  PlayEffects();
  const glm::ivec2 pixel(m_UVPos);
  DrawStamp(pixel.x, pixel.y);
  return true;
}

bool Colvane::PressStep(Vec2 screen) {
  if (!FollowPointer(screen)) return false;
  // m_HitOutside can still be false from the previous stroke, and FollowPointer then takes that
  // stroke's end as the start. Without this line the two strokes would be joined.
  m_LastUVPos = m_UVPos;
  const glm::ivec2 pixel(m_UVPos);
  // The first dab of a spray skips TakeTurn and the jitter, so it lands at once and on the spot.
  if (_DrawMode == DrawMode::Spray || (_DrawMode == DrawMode::Paster && m_AutoPaster)) {
    DrawBrush(pixel.x, pixel.y);
  } else {
    DrawStamp(pixel.x, pixel.y);
  }
  return true;
}

// A move that was too short for a line is forgotten too, or a finer tool would draw it when it is picked.
void Colvane::LineStep() {
  // With a size of 5, a move of 5 pixels draws no line, and one of 6 gets stamps 2 pixels apart.
  if (Distance(m_UVPos, m_LastUVPos) > _BrushSize) DrawLine(m_LastUVPos, m_UVPos);
  m_LastUVPos = m_UVPos;
}

void Colvane::Paster(Vec2 pos, float) {
  const std::optional<Vec2> pixel = PixelAt(pos);
  if (_DrawMode != DrawMode::Paster || !pixel) return;
  // Moves both ends, so LineStep sees no distance to cover.
  m_LastUVPos = m_UVPos = *pixel;
  DrawBrush(static_cast<int>(pixel->x), static_cast<int>(pixel->y));
}

}  // namespace paint
