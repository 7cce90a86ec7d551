/*
 * Owns the canvas: the quad that shows the texture, a working copy of its pixels for painting, and
 * a second copy to go back to. Stamps write to the working copy and raise m_NeedUpdate, which
 * UpdateTexture turns into one upload a frame, while clearing and masking upload at once. The
 * working copy's alpha doubles as the mask, so colours are written here without it. The paint
 * texture has to be read before a wipe is tiled, because PreReadTex takes its size from the
 * working copy.
 */
#include <cstring>

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "paint/colvane.h"

namespace paint {

void Colvane::OnCreate() {
  SetPaintTexture(_PaintTexture);
  UsePencil(_PaintColor, _BrushSize);
}

void Colvane::SetPaintTexture(Texture tex) {
  _PaintTexture = tex;
  CreatePaint();
  ReadPaintTex(tex);
}

void Colvane::CreatePaint() {
  Shader::Define({.name = "Colvane", .textureProperty = "_PaintTex"});
  const auto renderer = object.GetOrAdd<MeshRenderer>();
  renderer->material = Material::Create("Colvane");
  renderer->material.SetTexture("_PaintTex", _PaintTexture);

  // A texture of 200 by 100 gives half = (1, 0.5), a quad of 2 by 1 units. PixelAt relies on this
  // scale and on the quad being centred.
  const Vec2 half = Vec2(_PaintTexture.Width(), _PaintTexture.Height()) / kPixelsPerUnit / 2.f;
  renderer->mesh = {.name = "Mesh Filter",
                    .vertices = {-half, {-half.x, half.y}, half, {half.x, -half.y}},
                    .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                    .colors = {},
                    .triangles = {0, 1, 2, 0, 2, 3}};
}

// Two separate copies, so painting into one leaves the other as it was read.
void Colvane::ReadPaintTex(Texture tex) { m_PaintPixels = m_ClearPixels = PixelsData(tex); }

Colvane::SharedPixels Colvane::PreReadTex(Texture tex) const {
  return std::make_shared<PixelBuffer>(TilePixels(PixelsData(tex), m_PaintPixels.Width, m_PaintPixels.Height).Pixels);
}

void Colvane::UpdateTexture() {
  if (m_NeedUpdate) Upload();
}

void Colvane::Upload() {
  // Lowered by every upload, so a clear that follows stamps in the same frame does not cause a
  // second one.
  m_NeedUpdate = false;
  ++m_UploadCount;
  _PaintTexture.LoadRawData(m_PaintPixels.Pixels);
  _PaintTexture.Apply();
}

void Colvane::SetColor(Color32 color) {
  if (_DrawMode != DrawMode::Paster) TakeColor(color);
}

void Colvane::SetColor(Color32 mainColor, std::vector<Color32> subColors) {
  m_CustomColors = std::move(subColors);
  TakeColor(mainColor);
}

void Colvane::TakeColor(Color32 color) {
  if (m_ParticlePS) m_ParticlePS->startColor = color.ToColor();
  // The rainbow's drift starts again from this colour.
  _PaintColor = m_RainbowColor = color;
  ApplyColorToBrush(color);
}

void Colvane::Clear(Color32 color) {
  for (size_t i = 0; i < m_PaintPixels.Pixels.size(); i += kBytesPerPixel) {
    // kAlpha serves as a byte count here: three bytes copy red, green and blue, and the mask stays
    // whatever alpha `color` has.
    if (m_PaintPixels.Pixels[i + kAlpha] != 0) std::memcpy(&m_PaintPixels.Pixels[i], &color, kAlpha);
  }
  Upload();
}

void Colvane::Clear() {
  for (size_t i = 0; i < m_PaintPixels.Pixels.size(); i += kBytesPerPixel) {
    // Tests the mask as it is now, so an area closed by SetOutAreaFromTex stays closed.
    if (m_PaintPixels.Pixels[i + kAlpha] != 0) std::memcpy(&m_PaintPixels.Pixels[i], &m_ClearPixels.Pixels[i], kAlpha);
  }
  Upload();
}

void Colvane::SetOutAreaFromTex(Texture tex) {
  const int width = m_PaintPixels.Width, height = m_PaintPixels.Height;
  if (tex.Width() != width || tex.Height() != height) {
    return Log::Warning("The texture's rect must be the same with the paint texture!");
  }
  const PixelsData outline(tex);
  // The border becomes unpaintable whatever the outline shows. It seeds the sweeps, and since they
  // start one pixel further in, their neighbours always exist.
  for (int y = 0; y < height; ++y) {
    for (const int x : {0, width - 1}) SetAlpha(x, y);
  }
  for (int x = 0; x < width; ++x) {
    for (const int y : {0, height - 1}) SetAlpha(x, y);
  }
  // `known` is the canvas itself, so marks carry on within a sweep: from a seed at x = 0, clear
  // pixels at 1, 2 and 3 all go in one pass, and an outline pixel at 4 ends that run.
  FloodOutside(outline, m_PaintPixels, 1, 1);
  FloodOutside(outline, m_PaintPixels, -1, 1);
  FloodOutside(outline, m_PaintPixels, 1, -1);
  Upload();
  FloodOutside(outline, PixelsData(_PaintTexture), -1, -1);
}

// One sweep: a clear pixel of the outline is outside when `known` says so of a neighbour that the sweep has passed.
void Colvane::FloodOutside(const PixelsData& outline, const PixelsData& known, int stepX, int stepY) {
  const int lastX = outline.Width - 2, lastY = outline.Height - 2;
  for (int y = stepY > 0 ? 1 : lastY; y >= 1 && y <= lastY; y += stepY) {
    for (int x = stepX > 0 ? 1 : lastX; x >= 1 && x <= lastX; x += stepX) {
      if (outline.At(x, y)[kAlpha] != 0 || GetAlpha(x, y) == 0) continue;
      if (known.At(x - stepX, y)[kAlpha] == 0 || known.At(x, y - stepY)[kAlpha] == 0) SetAlpha(x, y);
    }
  }
}

}  // namespace paint
