#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class AtlasImage;
class TextureData;
struct Bitmap;

// Readable and writable 8-bit RGBA pixels with straight alpha, bottom row first. Copies of a Texture share the
// pixels, which go with the last copy; a default one is none, and using it throws.
class Texture {
 public:
  Texture() = default;
  // Fully transparent.
  static Texture Create(int width, int height);
  // A fresh copy of the whole canvas of "folder/name" or "folder/name#part". Logs an error and gives none when there
  // is no such picture.
  static Texture Find(std::string_view name);
  // From the bytes of a PNG or JPEG file; none when they are broken.
  static Texture Decode(std::span<const uint8_t> bytes);

  explicit operator bool() const { return _data != nullptr; }
  bool operator==(const Texture&) const = default;

  int Width() const;
  int Height() const;
  const std::string& Name() const;
  void SetName(std::string name) const;
  // The same picture in pixels of its own.
  Texture Copy() const;

  // A place outside the texture reads as the nearest edge.
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color) const;
  // Blocks run row by row. These throw when the block leaves the texture or the pixels do not fill it.
  std::vector<Color32> GetPixels() const { return GetPixels(0, 0, Width(), Height()); }
  std::vector<Color32> GetPixels(int x, int y, int width, int height) const;
  void SetPixels(std::span<const Color32> pixels) const { SetPixels(0, 0, Width(), Height(), pixels); }
  void SetPixels(int x, int y, int width, int height, std::span<const Color32> pixels) const;
  // Four bytes a pixel.
  std::span<const uint8_t> RawData() const;
  void LoadRawData(std::span<const uint8_t> bytes) const;
  // Shows what was written. However often it is called, the pixels are uploaded at most once a frame.
  void Apply() const;

  bool SavePng(const std::filesystem::path& file) const;

 private:
  friend class Sprite;
  friend class Batch;
  friend class Graphics;
  friend class PictureDecoding;

  explicit Texture(Bitmap pixels);
  TextureData& Data() const;
  AtlasImage& Image() const;

  std::shared_ptr<TextureData> _data;
};

}  // namespace engine
