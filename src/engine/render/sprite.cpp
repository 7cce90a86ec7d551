/*
 * Makes sprites from baked drawings or from textures and answers for their geometry. Find splits a
 * name into drawing and layer, Describe turns that layer's pixels into world units, and the result
 * is cached so that later calls share it. The data measures places from the canvas corner, while
 * the public methods subtract the pivot. Shared data never changes: WithPivot alters a copy.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/render/art_library.h"
#include "engine/render/sprite_data.h"

namespace engine {
namespace {

std::pair<const BakedDrawing*, const art::Layer*> FindLayer(std::string_view name) {
  const size_t mark = name.find('#');
  // Without a '#', `mark` is npos and the whole name is the drawing's; the empty part then matches
  // the layer whose id is empty.
  const BakedDrawing* drawing = FindDrawing(name.substr(0, mark));
  if (!drawing) return {};
  const std::string_view part = mark == name.npos ? std::string_view() : name.substr(mark + 1);
  const auto layer = std::ranges::find(drawing->picture.layers, part, &art::Layer::id);
  return {drawing, layer == drawing->picture.layers.end() ? nullptr : &*layer};
}

SpriteData Describe(std::string_view name, const BakedDrawing& drawing, const art::Layer& layer) {
  const art::Picture& picture = drawing.picture;
  // At 100 pixels a unit, a canvas 250 pixels wide becomes 2.5 units.
  const float scale = 1 / picture.pixelsPerUnit;
  const auto toUnits = [&](art::Position position) { return Vec2(position.x, position.y) * scale; };
  SpriteData data;
  data.name = name;
  data.canvasSize = Vec2(picture.width, picture.height) * scale;
  data.pivot = toUnits(layer.pivot);
  data.pixelsPerUnit = picture.pixelsPerUnit;
  data.travel = layer.travel * scale;
  std::ranges::transform(picture.border, data.border.begin(), [&](float side) { return side * scale; });
  // The layer's own points go first, since Point takes the first match and a part must win over
  // its drawing. For layer 0 both owners are the same, and the repeats are never reached.
  for (const art::Layer* owner : {&layer, &picture.layers[0]}) {
    for (const art::NamedPoint& point : owner->points) data.points.emplace_back(point.name, toUnits(point.position));
  }
  data.points.emplace_back("anchor", toUnits(picture.layers[0].pivot));

  const art::Cutout& cutout = layer.cutout;
  // A layer with nothing painted keeps this empty box on its pivot, so its Bounds are zero, and it
  // leaves with no image at all.
  data.painted = {data.pivot, data.pivot};
  if (cutout.width == 0) return data;
  const Vec2 corner(cutout.x, cutout.y);
  const Vec2 size(cutout.width, cutout.height);
  data.painted = {corner * scale, (corner + size) * scale};
  for (const Column& column : layer.silhouette) {
    // Pixels of the cutout become fractions of it: x 30 in a cutout 120 wide is 0.25. The `solid`
    // rectangles below are copied without scaling.
    data.silhouette.push_back({column.x / size.x, column.bottom / size.y, column.top / size.y});
  }
  for (const auto& [min, max] : layer.solid) data.solid.push_back({{min.x, min.y}, {max.x, max.y}});
  data.baked = std::make_shared<BakedImage>(drawing.file, cutout);
  if (layer.half.width > 0) data.bakedHalf = std::make_shared<BakedImage>(drawing.file, layer.half);
  return data;
}

// `alphaAt` takes the distance from the centre, which is 1 at the middle of a side.
Sprite WhiteShape(int side, float (*alphaAt)(float)) {
  const Texture texture = Texture::Create(side, side);
  const auto size = static_cast<float>(side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // The half moves to the pixel's centre, and the rest maps the side to -1 to 1: with side 4,
      // x 3 gives 0.75. Clamping lets `alphaAt` return any slope it likes.
      const float alpha = std::clamp(alphaAt(glm::length((Vec2(x, y) + 0.5f) * 2.0f / size - 1.0f)), 0.0f, 1.0f);
      texture.SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(alpha * 255)});
    }
  }
  // As many pixels per unit as the side has make the shape one unit across, whatever its
  // resolution.
  return Sprite::Create(texture, {{0, 0}, {size, size}}, {0.5f, 0.5f}, size);
}

}  // namespace

Sprite::Sprite(SpriteData data) : _data(std::make_shared<const SpriteData>(std::move(data))) {}

const SpriteData& Sprite::Data() const {
  // Stands in for a sprite that is none, so that the getters can read zeros and empty lists
  // without a test of their own.
  static const SpriteData kNone;
  return _data ? *_data : kNone;
}

Sprite Sprite::Find(std::string_view name) {
  static std::map<std::string, Sprite, std::less<>> sprites;
  // Sprites compare by their data pointer, so two finds of one name are equal. Failures are not
  // stored, and each of them logs again.
  if (const auto known = sprites.find(name); known != sprites.end()) return known->second;
  const auto [drawing, layer] = FindLayer(name);
  if (!layer) {
    Log::Error("There is no picture \"{}\"", name);
    return {};
  }
  return sprites.emplace(name, Sprite(Describe(name, *drawing, *layer))).first->second;
}

// Neither logs nor fills the cache, so it suits a name that may well be missing.
bool Sprite::Exists(std::string_view name) { return FindLayer(name).second != nullptr; }

Sprite Sprite::Create(Texture texture, Rect rect, Vec2 pivot, float pixelsPerUnit) {
  const Vec2 textureSize(texture.Width(), texture.Height());
  SpriteData data;
  data.name = texture.Name();
  data.canvasSize = rect.Size() / pixelsPerUnit;
  // The fraction becomes units: 0.5 of a canvas 3 units wide puts the pivot at 1.5.
  data.pivot = pivot * data.canvasSize;
  data.pixelsPerUnit = pixelsPerUnit;
  data.painted = {{0, 0}, data.canvasSize};
  data.uv = {rect.min / textureSize, rect.max / textureSize};
  data.silhouette.assign(kWholeRectangle.begin(), kWholeRectangle.end());
  data.texture = std::move(texture);
  return Sprite(std::move(data));
}

Sprite Sprite::Create(Texture texture) { return Create(texture, {{0, 0}, Vec2(texture.Width(), texture.Height())}); }

Sprite Sprite::Square() {
  static const Sprite kSquare = WhiteShape(4, [](float) { return 1.0f; });
  return kSquare;
}

Sprite Sprite::Disc() {
  // Opaque up to a distance of 0.955, where the slope reaches 1, and clear from 0.98. On a radius
  // of 48 pixels that is a soft edge of 1.2 pixels.
  static const Sprite kDisc = WhiteShape(96, [](float distance) { return (0.98f - distance) * 40; });
  return kDisc;
}

const std::string& Sprite::Name() const { return Data().name; }
Rect Sprite::Canvas() const { return {-Data().pivot, Data().canvasSize - Data().pivot}; }
float Sprite::Travel() const { return Data().travel; }

Rect Sprite::Bounds() const {
  const SpriteData& data = Data();
  return {data.painted.min - data.pivot, data.painted.max - data.pivot};
}

std::vector<Vec2> Sprite::Outline() const {
  constexpr int kBands = 12;
  constexpr int kSolidAlpha = 128;
  const SpriteData& data = Data();
  if (!data.baked && !data.texture) return {};
  const Rect rect = TextureRect();
  // Adding a half before the truncation rounds to whole pixels.
  const glm::ivec2 corner(rect.min + 0.5f);
  const glm::ivec2 size(rect.Size() + 0.5f);
  Bitmap pixels(size.x, size.y);
  // Only the alpha is passed on, in the top byte; the colours do not matter to the silhouette.
  std::ranges::transform(GetTexture().GetPixels(corner.x, corner.y, size.x, size.y), pixels.pixels.begin(),
                         [](Color32 pixel) { return uint32_t{pixel.a} << 24; });

  const std::vector<Column> columns = Silhouette(pixels, kBands, kSolidAlpha, 0);
  std::vector<Vec2> outline(2 * columns.size());
  // Bottoms fill the list from the front and tops from the back, which closes the ring: of 3
  // columns the bottoms take places 0, 1, 2 and the tops 5, 4, 3.
  for (size_t i = 0; i < columns.size(); ++i) {
    outline[i] = Vec2(columns[i].x, columns[i].bottom) / data.pixelsPerUnit - data.pivot;
    outline[outline.size() - 1 - i] = Vec2(columns[i].x, columns[i].top) / data.pixelsPerUnit - data.pivot;
  }
  return outline;
}

Vec2 Sprite::Point(std::string_view name) const {
  for (const auto& [pointName, position] : Data().points) {
    if (pointName == name) return position - Data().pivot;
  }
  Log::Error("The picture \"{}\" has no point \"{}\"", Name(), name);
  return {0, 0};
}

Sprite Sprite::WithPivot(Vec2 pivot) const {
  if (!_data) return {};
  // The data may be shared with other sprites, hence the copy. The image behind it stays shared.
  SpriteData data = *_data;
  data.pivot = pivot * data.canvasSize;
  return Sprite(std::move(data));
}

Texture Sprite::GetTexture() const {
  if (!_data || _data->texture) return Data().texture;
  // A sprite without a texture is painted afresh on each call, so keep the result if it is needed
  // again. Changing it does not change the sprite.
  const glm::ivec2 size(TextureRect().max);
  Bitmap canvas(size.x, size.y);
  if (_data->baked) _data->baked->PaintOnto(canvas);
  Texture texture(std::move(canvas));
  texture.SetName(_data->name);
  return texture;
}

Rect Sprite::TextureRect() const {
  const SpriteData& data = Data();
  // Rounding undoes the division by pixels per unit, which may leave a whole number slightly off.
  if (!data.texture) return {{0, 0}, glm::round(data.canvasSize * data.pixelsPerUnit)};
  const Vec2 size(data.texture.Width(), data.texture.Height());
  // Snapping undoes the error of the division that made the fractions, which callers would truncate to a lost pixel.
  constexpr float kSteps = 256;
  // 6.99999 becomes 7, while a deliberate 6.5 stays 6.5.
  return {glm::round(data.uv.min * size * kSteps) / kSteps, glm::round(data.uv.max * size * kSteps) / kSteps};
}

}  // namespace engine
