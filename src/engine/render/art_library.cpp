/*
 * Hands out baked drawings by name and loads their pixels. Descriptions are read at the first
 * request and kept, while pixels are read from the file at each fetch.
 */
#include "engine/render/art_library.h"

#include <algorithm>
#include <map>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace engine {

BakedImage::BakedImage(std::filesystem::path file, const art::Cutout& cutout)
    : AtlasImage({cutout.width, cutout.height}), _file(std::move(file)), _cutout(cutout) {}

void BakedImage::FetchMipChain(std::vector<uint32_t>& chain) const {
  if (art::ReadPixels(_file, _cutout, chain)) return;
  Log::Error("The picture file {} is broken", _file.string());
  // A failed read may leave half a picture behind; zeros make it transparent instead.
  std::ranges::fill(chain, 0);
}

void BakedImage::PaintOnto(Bitmap& canvas) const {
  Bitmap padded(_cutout.PaddedWidth(), _cutout.PaddedHeight());
  FetchMipChain(padded.pixels);
  for (int y = 0; y < _cutout.height; ++y) {
    for (int x = 0; x < _cutout.width; ++x) {
      canvas.At(_cutout.x + x, _cutout.y + y) = Unpremultiply(padded.At(art::kPadding + x, art::kPadding + y));
    }
  }
}

const BakedDrawing* FindDrawing(std::string_view name) {
  static std::map<std::string, BakedDrawing, std::less<>> drawings;
  if (const auto known = drawings.find(name); known != drawings.end()) return &known->second;
  const std::filesystem::path file = AssetsFolder() / "art" / (std::string(name) + art::kExtension);
  std::optional<art::Picture> picture = art::Read(file);
  if (!picture) return nullptr;
  // The map never moves its elements, so the pointers handed out stay valid as more drawings join.
  // A failed read is not remembered, and the next request tries the file again.
  return &drawings.emplace(name, BakedDrawing{file, std::move(*picture)}).first->second;
}

}  // namespace engine
