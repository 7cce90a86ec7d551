#include "engine/render/gpu/atlas.h"

#include <algorithm>

#include "engine/render/art/art_file.h"

namespace engine {
namespace {

// What an ordinary frame of the ride needs. Growing means loading everything again, which would show as a stutter.
constexpr int kFirstPages = 2;
// Room is made in portions of at least this many pixels, since each attempt to place costs a survey of the pages.
constexpr int kLeastEviction = art::kPageSide * art::kPageSide / 8;

}  // namespace

AtlasImage::~AtlasImage() {
  if (_atlas) _atlas->Remove(*this);
}

Atlas::Atlas(Gpu& gpu) : _gpu(gpu), _pages(kFirstPages, PagePacker(art::kPageSide)) { _gpu.ResetAtlas(PageCount()); }

Atlas::~Atlas() {
  for (AtlasImage* image : _images) image->_atlas = nullptr;
}

const AtlasSlot& Atlas::Show(AtlasImage& image) {
  image._lastShown = _frame;
  if (!image._atlas) Add(image);
  if (image._changed) Upload(image);
  return image._slot;
}

void Atlas::Remove(AtlasImage& image) {
  _pages[image._slot.page].GiveBack({image._slot.x, image._slot.y});
  image._atlas = nullptr;
  std::erase(_images, &image);
}

void Atlas::Add(AtlasImage& image) {
  while (!TryToPlace(image)) {
    if (!EvictOldest(std::max(image._size.x * image._size.y, kLeastEviction))) AddPage();
  }
  image._atlas = this;
  image._changed = true;
  _images.push_back(&image);
}

bool Atlas::TryToPlace(AtlasImage& image) {
  const glm::ivec2 size(art::Cutout::Padded(image._size.x), art::Cutout::Padded(image._size.y));
  for (int page = 0; page < PageCount(); ++page) {
    if (const auto corner = _pages[page].Take(size)) {
      image._slot = {page, corner->x, corner->y, size.x, size.y};
      return true;
    }
  }
  return false;
}

bool Atlas::EvictOldest(int area) {
  std::ranges::stable_sort(_images, std::greater(), &AtlasImage::_lastShown);
  int freed = 0;
  while (freed < area && !_images.empty() && _images.back()->_lastShown != _frame) {
    freed += _images.back()->_slot.width * _images.back()->_slot.height;
    Remove(*_images.back());
  }
  return freed > 0;
}

void Atlas::AddPage() {
  _pages.emplace_back(art::kPageSide);
  _gpu.ResetAtlas(PageCount());
  for (AtlasImage* image : _images) Upload(*image);
}

void Atlas::Upload(AtlasImage& image) {
  image._changed = false;
  image.FetchMipChain(_mipChain);
  _gpu.Upload(image._slot, _mipChain);
}

}  // namespace engine
