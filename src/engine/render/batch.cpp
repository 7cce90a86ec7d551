/*
 * Turns shapes into the vertices, indices and runs of a DrawList, with their texels in one atlas.
 * Sprites, pieces and quads end in AddColumns, which like DrawMesh and DrawBand goes through
 * Begin: that drops what is clipped away, opens a run when one is needed and finds the texels.
 * `transform`, `projection` and `shading` are read at each call and have to be set before it.
 * Covers, upright quads and runs are stored as positions in the index list, so they are noted
 * before the indices they speak of. A foreseeing batch takes the same path but stops in Begin.
 */
#include "engine/render/batch.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/art_library.h"
#include "engine/render/gpu/draw_list.h"
#include "engine/render/sprite_data.h"

namespace engine {
namespace {

// Plain shapes larger than this share of the picture are worth a draw call that samples no texture.
constexpr float kLargeShare = 0.04f;
// A shape that ends this near the picture's edge still takes in the last pixel.
constexpr float kSlackPixels = 0.25f;
// Smaller shapes than this share of the picture neither hide others nor are trimmed.
constexpr float kOcclusionShare = 0.004f;
// How far the half of a large picture may be enlarged before the whole one is needed.
constexpr float kMostStretch = 1.35f;
constexpr float kTexel = 1.0f / art::kPageSide;

uint32_t PackBytes(float first, float second, float third, float fourth) {
  const auto byte = [](float value) { return static_cast<uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
  return byte(first) | byte(second) << 8 | byte(third) << 16 | byte(fourth) << 24;
}

// Never inside out.
Rect Intersection(Rect a, Rect b) {
  const Rect both = a.Intersection(b);
  // A box with both sides negative would have a positive Area and pass for a visible one.
  return {both.min, glm::max(both.min, both.max)};
}

float Area(Rect rect) { return rect.Size().x * rect.Size().y; }

// Mirrored axes count as upright too; a quarter turn does not.
bool IsUpright(const Affine& transform) { return transform.x.y == 0 && transform.y.x == 0; }

// Where `part` of `from` lands when `from` is stretched over `to`.
Rect Remap(Rect part, Rect from, Rect to) {
  // `from` must not be empty, as its size divides. The part 2 to 4 of 0 to 10 lands on 120 to 140
  // of 100 to 200.
  const Vec2 scale = to.Size() / from.Size();
  return {to.min + (part.min - from.min) * scale, to.min + (part.max - from.min) * scale};
}

// The four cuts of a nine-slice along one axis. Borders that do not fit shrink together.
std::array<float, 4> Cuts(float min, float max, float first, float last) {
  // From 0 to 30 with borders of 20 and 40, `fit` is 0.5 and the cuts are 0, 10, 10, 30: the
  // middle vanishes. The tiny floor avoids a division by zero when the axis has no border.
  const float fit = std::min(1.0f, (max - min) / std::max(first + last, 1e-6f));
  return {min, min + first * fit, max - last * fit, max};
}

}  // namespace

// The first clip is the whole picture. It stays for good, and the size tests measure against it.
Batch::Batch(Atlas& atlas, DrawList& list) : _atlas(atlas), _list(list), _clips{Rect{{0, 0}, Vec2(list.size)}} {}

Batch Batch::Foreseeing(Atlas& atlas, DrawList& scratch, Milliseconds deadline) {
  Batch batch(atlas, scratch);
  batch._foreseeing = true;
  batch._deadline = deadline;
  return batch;
}

void Batch::DrawSprite(const Sprite& sprite, Color color) {
  if (sprite) DrawSprite(sprite, sprite.Canvas(), color);
}

void Batch::DrawSprite(const Sprite& sprite, Rect rect, Color color) {
  if (!sprite) return DrawRect(rect, color);
  const SpriteData& data = sprite.Data();
  const Rect painted = Remap(data.painted, {{0, 0}, data.canvasSize}, rect);
  AtlasImage* image = ImageToShow(data, painted);
  if (!image) return;
  // Only a sprite at full alpha hides what lies below it. The covers go first because AddCover
  // stores the current index count as the place where the sprite begins.
  if (color.a * shading.factor.a >= 1 && !shading.additive) {
    for (const Rect& solid : data.solid) AddCover(Remap(solid, {{0, 0}, {1, 1}}, painted));
  }
  AddColumns(image, data.silhouette, painted, data.uv, color);
}

void Batch::DrawSliced(const Sprite& sprite, Rect rect, float scale, Color color) {
  const auto [left, bottom, right, top] = sprite.Data().border;
  // The plain call also uses the silhouette, the half-size picture and the covers, which pieces do
  // without.
  if (left + bottom + right + top == 0) return DrawSprite(sprite, rect, color);
  const Rect canvas = sprite.Canvas();
  const auto fromX = Cuts(canvas.min.x, canvas.max.x, left, right);
  const auto fromY = Cuts(canvas.min.y, canvas.max.y, bottom, top);
  const auto toX = Cuts(rect.min.x, rect.max.x, left * scale, right * scale);
  const auto toY = Cuts(rect.min.y, rect.max.y, bottom * scale, top * scale);
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      DrawPiece(sprite, {{fromX[x], fromY[y]}, {fromX[x + 1], fromY[y + 1]}},
                {{toX[x], toY[y]}, {toX[x + 1], toY[y + 1]}}, color);
    }
  }
}

void Batch::DrawPiece(const Sprite& sprite, Rect source, Rect rect, Color color) {
  if (!sprite) return DrawRect(rect, color);
  // Only the painted part is drawn, on the matching share of `rect`: a source from 0 to 10 with
  // paint from 5 to 20 fills the right half. The area test below also keeps Remap from dividing by
  // an empty source.
  const Rect painted = Intersection(source, sprite.Bounds());
  AtlasImage* image = ImageOf(sprite.Data());
  if (!image || Area(painted) <= 0) return;
  AddColumns(image, kWholeRectangle, Remap(painted, source, rect), Remap(painted, sprite.Bounds(), sprite.Data().uv),
             color);
}

void Batch::DrawQuad(const Texture& texture, Rect rect, Rect uv, Color color) {
  AddColumns(texture ? &texture.Image() : nullptr, kWholeRectangle, rect, uv, color);
}

void Batch::DrawRect(Rect rect, Color color) {
  if (shading.additive || CoveredRows(rect) < _clips.front().Height()) {
    return DrawQuad({}, rect, {{0, 0}, {1, 1}}, color);
  }
  // Factor and lift are folded into a single colour here, because Wash is handed nothing else.
  const Color shaded = color * shading.factor;
  _list.Wash(glm::clamp(Vec4(shaded.r, shaded.g, shaded.b, shaded.a) + Vec4(shading.lift, 0), 0.0f, 1.0f));
}

void Batch::DrawMesh(const Mesh& mesh, const Sprite& sprite) {
  const Affine toPixels = projection * transform;
  const size_t count = mesh.vertices.size();
  // A mesh with fewer uvs than vertices is filled with plain colour.
  AtlasImage* image = mesh.uvs.size() >= count ? ImageOf(sprite.Data()) : nullptr;
  const std::optional<Source> source = Begin(image, toPixels.Apply(mesh.Bounds()), sprite.Data().uv);
  if (!source) return;

  const auto first = static_cast<uint32_t>(_list.vertices.size());
  for (size_t i = 0; i < count; ++i) {
    // Uvs beyond the picture would reach its neighbours in the atlas.
    const Vec2 uv = image ? glm::clamp(mesh.uvs[i], 0.0f, 1.0f) : Vec2(0);
    const Color color = i < mesh.colors.size() ? mesh.colors[i] : Color{1, 1, 1, 1};
    _list.vertices.push_back(
        {toPixels.Apply(mesh.vertices[i]), source->origin + uv * source->size, PackColor(color), source->lift});
  }
  for (size_t i = 0; i + 3 <= mesh.triangles.size(); i += 3) {
    const auto triangle = std::span(mesh.triangles).subspan(i, 3);
    // A negative index turns into a huge one in the cast, so this test drops it as well. One or
    // two indices left over at the end are ignored.
    if (std::ranges::any_of(triangle, [&](int index) { return static_cast<size_t>(index) >= count; })) continue;
    for (int index : triangle) _list.indices.push_back(first + index);
  }
}

void Batch::DrawBand(Rect rect, Color bottom, Color top) {
  const Affine toPixels = projection * transform;
  const Rect pixels = toPixels.Apply(rect);
  const std::optional<Source> source = Begin(nullptr, pixels, {});
  if (!source) return;
  if (IsUpright(toPixels) && IsLarge(pixels)) _list.uprightQuads.push_back(static_cast<uint32_t>(_list.indices.size()));
  const auto first = static_cast<uint32_t>(_list.vertices.size());
  // The vertices follow as left foot, left top, right foot, right top, the same corner order as in
  // AddColumns.
  _list.indices.insert(_list.indices.end(), {first, first + 2, first + 3, first, first + 3, first + 1});
  for (const float x : {rect.min.x, rect.max.x}) {
    _list.vertices.push_back({toPixels.Apply(Vec2(x, rect.min.y)), source->origin, PackColor(bottom), source->lift});
    _list.vertices.push_back({toPixels.Apply(Vec2(x, rect.max.y)), source->origin, PackColor(top), source->lift});
  }
}

// Clips are kept in pixels, so a later change of `transform` does not move them, and a nested one
// can only shrink the area.
void Batch::PushClip(Rect rect) { _clips.push_back(Intersection(_clips.back(), (projection * transform).Apply(rect))); }

void Batch::PopClip() {
  if (_clips.size() > 1) _clips.pop_back();
}

// The cast rounds down, so a row that is covered only in part still counts as visible.
void Batch::WillCover(Rect rect) { _list.HideBelow(static_cast<int>(CoveredRows(rect))); }

float Batch::CoveredRows(Rect rect) const {
  const Affine toPixels = projection * transform;
  const Rect picture = _clips.front();
  // The slack comes before the last cut, which brings an edge that is a hair short exactly onto
  // the picture's own; that is why the line below can compare with ==. The picture starts at 0, so
  // the top edge is also the number of rows.
  const Rect covered = Intersection(Intersection(toPixels.Apply(rect), _clips.back()).Grown(kSlackPixels), picture);
  return IsUpright(toPixels) && covered.min == picture.min && covered.max.x == picture.max.x ? covered.max.y : 0;
}

float Batch::PixelSize() const {
  const Affine toPixels = projection * transform;
  // One over the mean length of the two axes: at 50 pixels per unit both ways it is 2 / 100 =
  // 0.02.
  return 2 / std::max(glm::length(toPixels.x) + glm::length(toPixels.y), 1e-6f);
}

AtlasImage* Batch::ImageOf(const SpriteData& sprite) {
  return sprite.texture ? &sprite.texture.Image() : sprite.baked.get();
}

AtlasImage* Batch::ImageToShow(const SpriteData& sprite, Rect painted) const {
  if (!sprite.bakedHalf) return ImageOf(sprite);
  const Affine toPixels = projection * transform;
  // Axis lengths rather than a bounding box, so a turn does not change the choice. A half 400
  // texels wide serves for 500 pixels (1.25) but not for 600 (1.5).
  const Vec2 pixels = glm::abs(painted.Size()) * Vec2(glm::length(toPixels.x), glm::length(toPixels.y));
  const Vec2 pixelsPerTexel = pixels / Vec2(sprite.bakedHalf->Size());
  return std::max(pixelsPerTexel.x, pixelsPerTexel.y) <= kMostStretch ? sprite.bakedHalf.get() : ImageOf(sprite);
}

void Batch::AddCover(Rect rect) {
  // The upright box inside it, which a turn soon makes nothing of.
  const Affine toPixels = projection * transform;
  // A square of 100 pixels turned by 30 degrees keeps 87 - 50 = 37 each way; near 45 degrees
  // nothing is left.
  const Vec2 across = glm::abs(toPixels.x * rect.Width()), up = glm::abs(toPixels.y * rect.Height());
  const Vec2 size(across.x - up.x, up.y - across.y);
  if (!(size.x > 0 && size.y > 0)) return;
  const Rect pixels = Intersection(Rect::Around(toPixels.Apply(rect.Center()), size), _clips.back());
  if (IsLarge(pixels)) _list.covers.push_back({static_cast<uint32_t>(_list.indices.size()), pixels});
}

// In a picture of 1000 by 500 pixels, a shape needs more than 2000 of them.
bool Batch::IsLarge(Rect pixels) const { return Area(pixels) > kOcclusionShare * Area(_clips.front()); }

std::optional<Batch::Source> Batch::Begin(AtlasImage* image, Rect pixels, Rect uv) {
  if (_foreseeing) {
    // The clock is read before each load, so the last one may overrun the deadline. Once time is
    // out, no further picture is loaded. Clipping is not looked at here.
    if (image && !_ranOutOfTime) {
      _ranOutOfTime = WorkTime() >= _deadline;
      if (!_ranOutOfTime) _atlas.Foresee(*image);
    }
    return std::nullopt;
  }
  const Rect clip = _clips.back();
  const float area = Area(Intersection(pixels, clip));
  // Written this way round so that NaN is turned away too.
  if (!(area > 0)) return std::nullopt;

  const glm::ivec2 corner(glm::round(clip.min));
  // Both corners are rounded before the subtraction, so clips that share an edge meet without a
  // gap: 10.4 to 20.6 becomes 10 to 21.
  const glm::ivec4 scissor(corner, glm::ivec2(glm::round(clip.max)) - corner);
  const DrawList::Run* last = _list.runs.empty() ? nullptr : &_list.runs.back();
  // A small plain shape joins a textured run, where it samples white, and saves a draw call. A
  // large one opens an untextured run, and plain shapes after it stay in that.
  const bool textured = image || (last && last->textured && area < kLargeShare * Area(_clips.front()));
  if (!last || last->textured != textured || last->scissor != scissor) {
    _list.runs.push_back({static_cast<uint32_t>(_list.indices.size()), textured, scissor});
  }

  if (!image) {
    image = ImageOf(Sprite::Square().Data());
    // A single point in the middle of the white square: the size is 0, so every vertex gets the
    // same texel.
    uv = {{0.5f, 0.5f}, {0.5f, 0.5f}};
  }
  const AtlasSlot& slot = _atlas.Show(*image);
  const Vec2 size(image->Size());
  const Vec3 lift = shading.additive ? Vec3(0) : shading.lift;
  // A slot at x = 100 puts the middle of a picture 64 wide at (100 + 4 + 32) / 2048. The top byte
  // of `lift` carries the atlas page, the lower three the lift itself.
  return Source{.origin = (Vec2(slot.x + art::kPadding, slot.y + art::kPadding) + uv.min * size) * kTexel,
                .size = uv.Size() * size * kTexel,
                .lift = PackBytes(lift.r, lift.g, lift.b, 0) | static_cast<uint32_t>(slot.page) << 24};
}

void Batch::AddColumns(AtlasImage* image, std::span<const Column> columns, Rect rect, Rect uv, Color color) {
  const uint32_t packed = PackColor(color);
  // Such a colour neither adds nor hides anything. Leaving before Begin also keeps a foreseeing
  // batch from loading pictures that would not show.
  if (packed == 0) return;
  const Affine toPixels = projection * transform;
  const Rect pixels = toPixels.Apply(rect);
  const std::optional<Source> source = Begin(image, pixels, uv);
  if (!source) return;

  const bool mayBeTrimmed = IsUpright(toPixels) && IsLarge(pixels);
  // Each column adds its foot and its top, and from the second on a quad back to the column
  // before: three columns make two quads.
  for (const Column& column : columns) {
    const auto next = static_cast<uint32_t>(_list.vertices.size());
    if (&column != columns.data()) {
      if (mayBeTrimmed) _list.uprightQuads.push_back(static_cast<uint32_t>(_list.indices.size()));
      _list.indices.insert(_list.indices.end(), {next - 2, next, next + 1, next - 2, next + 1, next - 1});
    }
    for (const Vec2& place : {Vec2(column.x, column.bottom), Vec2(column.x, column.top)}) {
      _list.vertices.push_back({toPixels.Apply(rect.min + place * rect.Size()), source->origin + place * source->size,
                                packed, source->lift});
    }
  }
}

uint32_t Batch::PackColor(Color color) const {
  const Color shaded = color * shading.factor;
  const float alpha = std::clamp(shaded.a, 0.0f, 1.0f);
  // Colours are premultiplied. An alpha of 0 beside a colour that is kept adds light without
  // dimming what is below, so additive shapes need no run of their own.
  return PackBytes(shaded.r * alpha, shaded.g * alpha, shaded.b * alpha, shading.additive ? 0 : alpha);
}

}  // namespace engine
