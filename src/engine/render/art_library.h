#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/render/art/art_file.h"
#include "engine/render/gpu/atlas.h"

namespace engine {

// The pixels of one baked layer. They stay on disk until they are shown.
class BakedImage : public AtlasImage {
 public:
  BakedImage(std::filesystem::path file, const art::Cutout& cutout);

  // Draws them, with straight alpha, where they stand on their canvas.
  void PaintOnto(Bitmap& canvas) const;

 private:
  void FetchMipChain(std::vector<uint32_t>& chain) const override;

  std::filesystem::path _file;
  art::Cutout _cutout;
};

struct BakedDrawing {
  std::filesystem::path file;
  art::Picture picture;
};

// The description of "folder/name", read once and kept for the run; null when there is none.
const BakedDrawing* FindDrawing(std::string_view name);

}  // namespace engine
