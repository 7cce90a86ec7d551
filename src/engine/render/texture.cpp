/*
 * Holds a texture's pixels in memory and hands the atlas a premultiplied copy with its mip chain.
 * Copies of a Texture share one TextureData, which is why the setters are const; Copy makes a
 * separate one. The setters change only the bitmap, and Apply then marks the image as changed.
 * Access to a texture that is none throws in Data.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "engine/render/art/art_file.h"
#include "engine/render/gpu/atlas.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// The bit casts and the raw byte access below rely on a pixel being exactly one 32-bit word.
static_assert(sizeof(Color32) == sizeof(uint32_t));

// A texture too large for an atlas page is shown from a smaller copy.
glm::ivec2 ShownSize(const Bitmap& bitmap) {
  // Each side is limited on its own, so the proportions may change, but places given as fractions
  // of the texture still fit.
  return {std::min(bitmap.width, art::kLargestSide), std::min(bitmap.height, art::kLargestSide)};
}

void CheckBlock(const Bitmap& bitmap, int x, int y, int width, int height) {
  // Subtracting from the bitmap's side avoids the overflow that `x + width` could have: with x 10
  // and the largest int as width, the sum would not fit. The first tests make sure that x and y
  // are not negative.
  if (x < 0 || y < 0 || width < 0 || height < 0 || width > bitmap.width - x || height > bitmap.height - y) {
    throw std::out_of_range("The block leaves the texture");
  }
}

}  // namespace

class TextureData : public AtlasImage {
 public:
  // The base is built before the member, so the size is read before `pixels` is moved from.
  explicit TextureData(Bitmap pixels) : AtlasImage(ShownSize(pixels)), bitmap(std::move(pixels)) {}

  Bitmap bitmap;
  std::string name;

 private:
  void FetchMipChain(std::vector<uint32_t>& chain) const override {
    // Works on a copy, so the bitmap keeps the plain colours that GetPixel and SavePng read.
    Bitmap shown = Size() == glm::ivec2(bitmap.width, bitmap.height) ? bitmap : Shrunk();
    // A painted boat passes here in each frame of a stroke, and nearly all of it is opaque or clear.
    for (uint32_t& pixel : shown.pixels) {
      // Premultiplying would leave opaque pixels and zero words as they are, so both are skipped.
      if (pixel != 0 && std::bit_cast<Color32>(pixel).a != 255) pixel = Premultiply(pixel);
    }
    chain = art::MipChain(shown);
  }

  Bitmap Shrunk() const {
    Bitmap small(Size().x, Size().y);
    for (int y = 0; y < small.height; ++y) {
      // Takes the nearest source row without blending: from 300 rows down to 200, row 3 reads 3 *
      // 300 / 200 = 4.
      const int row = y * bitmap.height / small.height;
      for (int x = 0; x < small.width; ++x) small.At(x, y) = bitmap.At(x * bitmap.width / small.width, row);
    }
    return small;
  }
};

Texture::Texture(Bitmap pixels) : _data(std::make_shared<TextureData>(std::move(pixels))) {}

Texture Texture::Create(int width, int height) {
  if (width < 1 || height < 1) throw std::invalid_argument("A texture needs at least one pixel");
  return Texture(Bitmap(width, height));
}

Texture Texture::Find(std::string_view name) { return Sprite::Find(name).GetTexture(); }

Texture Texture::Decode(std::span<const uint8_t> bytes) {
  std::optional<Bitmap> bitmap = DecodeImage(bytes);
  // Bytes that cannot be decoded give a texture that is none, with no exception.
  return bitmap ? Texture(std::move(*bitmap)) : Texture();
}

TextureData& Texture::Data() const {
  if (!_data) throw std::logic_error("There is no texture");
  return *_data;
}

AtlasImage& Texture::Image() const { return Data(); }
int Texture::Width() const { return Data().bitmap.width; }
int Texture::Height() const { return Data().bitmap.height; }
const std::string& Texture::Name() const { return Data().name; }
void Texture::SetName(std::string name) const { Data().name = std::move(name); }
Texture Texture::Copy() const { return Texture(Data().bitmap); }

Color32 Texture::GetPixel(int x, int y) const {
  // Places outside read the nearest edge pixel: in a texture 4 wide, x 9 reads column 3. SetPixel
  // throws for them instead.
  return std::bit_cast<Color32>(Data().bitmap.At(std::clamp(x, 0, Width() - 1), std::clamp(y, 0, Height() - 1)));
}

void Texture::SetPixel(int x, int y, Color32 color) const { SetPixels(x, y, 1, 1, {&color, 1}); }

std::vector<Color32> Texture::GetPixels(int x, int y, int width, int height) const {
  const Bitmap& bitmap = Data().bitmap;
  CheckBlock(bitmap, x, y, width, height);
  std::vector<Color32> pixels;
  pixels.reserve(static_cast<size_t>(width) * height);
  // Row by row from `y`, so the pixel at (column, row) lands at (row - y) * width + column - x.
  // SetPixels expects the same order.
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) pixels.push_back(std::bit_cast<Color32>(bitmap.At(column, row)));
  }
  return pixels;
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const Color32> pixels) const {
  Bitmap& bitmap = Data().bitmap;
  CheckBlock(bitmap, x, y, width, height);
  // Both checks come before the first write, so a throw leaves the pixels untouched. Surplus
  // pixels are ignored.
  if (pixels.size() < static_cast<size_t>(width) * height) throw std::invalid_argument("Too few pixels for the block");
  auto next = pixels.begin();
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) bitmap.At(column, row) = std::bit_cast<uint32_t>(*next++);
  }
}

std::span<const uint8_t> Texture::RawData() const {
  const std::vector<uint32_t>& pixels = Data().bitmap.pixels;
  // A view into the bitmap, not a copy: later writes show through it, and it must not outlive the
  // texture's data.
  return {reinterpret_cast<const uint8_t*>(pixels.data()), pixels.size() * sizeof(uint32_t)};
}

void Texture::LoadRawData(std::span<const uint8_t> bytes) const {
  const size_t size = RawData().size();
  if (bytes.size() < size) throw std::invalid_argument("Too few bytes for the texture");
  // Unlike memcpy, this allows `bytes` to overlap the texture's own RawData. Bytes beyond `size`
  // are ignored.
  std::memmove(Data().bitmap.pixels.data(), bytes.data(), size);
}

// No setter calls this itself, so many edits can share one call at the end.
void Texture::Apply() const { Data().MarkChanged(); }

bool Texture::SavePng(const std::filesystem::path& file) const { return WritePng(Data().bitmap, file); }

}  // namespace engine
