#include "engine/render/gpu/atlas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "engine/render/art/art_file.h"

namespace engine {
namespace {

constexpr int kPageArea = art::kPageSide * art::kPageSide;
// What the busiest frame of the ride needs. The driver takes long to clear a page, so the game starts with one.
constexpr int kUsualPages = 2;
// Room is made in portions of at least this many pixels, since each attempt to place costs a survey of the pages.
constexpr int kLeastEviction = kPageArea / 8;
// Pages that one frame fills further than this would have to be packed afresh again and again.
constexpr float kFullest = 0.97f;
// What has not been shown for this long may make room for what is foreseen.
constexpr uint64_t kStaleFrames = 60;

int Area(glm::ivec2 size) { return size.x * size.y; }

}  // namespace

AtlasImage::~AtlasImage() {
  if (_atlas) _atlas->Remove(*this);
}

Atlas::Atlas(Gpu& gpu) : _gpu(gpu), _pages(1, PagePacker(art::kPageSide)) { _gpu.ResetAtlas(PageCount()); }

Atlas::~Atlas() {
  while (!_images.empty()) Remove(*_images.back());
}

const AtlasSlot& Atlas::Show(AtlasImage& image) {
  image._lastShown = _frame;
  if (!image._atlas) Add(image);
  if (image._changed && !_crowded) Upload(image);
  return image._slot;
}

bool Atlas::Repack() {
  if (!std::exchange(_crowded, false)) return false;
  EvictOldest(INT_MAX, _frame);
  std::ranges::stable_sort(_images, std::greater(), [](AtlasImage* image) { return Area(image->_size); });
  float area = 0;
  for (const AtlasImage* image : _images) area += static_cast<float>(Area(image->_size));

  const int oldPages = PageCount();
  const auto neededPages = static_cast<int>(std::ceil(area / (kFullest * kPageArea)));
  _pages.assign(std::max(oldPages, neededPages), PagePacker(art::kPageSide));
  for (AtlasImage* image : _images) {
    while (!TryToPlace(*image)) _pages.emplace_back(art::kPageSide);
    image->_changed = true;
  }
  if (PageCount() != oldPages) _gpu.ResetAtlas(PageCount());
  return true;
}

void Atlas::Remove(AtlasImage& image) {
  if (image._slot.width > 0) _pages[image._slot.page].GiveBack({image._slot.x, image._slot.y});
  image._slot = {};
  image._atlas = nullptr;
  std::erase(_images, &image);
}

void Atlas::Add(AtlasImage& image) {
  while (!_crowded && !TryToPlace(image)) {
    if (PageCount() < kUsualPages) {
      AddPage();
    } else {
      _crowded = !EvictOldest(std::max(Area(image._size), kLeastEviction), _frame);
    }
  }
  Enter(image);
}

bool Atlas::Foresee(AtlasImage& image) {
  if (image._atlas || PageCount() < kUsualPages) return false;
  if (!TryToPlace(image)) {
    const uint64_t staleBefore = _frame > kStaleFrames ? _frame - kStaleFrames : 0;
    if (!EvictOldest(std::max(Area(image._size), kLeastEviction), staleBefore)) return false;
    if (!TryToPlace(image)) return false;
  }
  image._lastShown = _frame;
  Enter(image);
  Upload(image);
  return true;
}

void Atlas::Enter(AtlasImage& image) {
  image._atlas = this;
  image._changed = true;
  _images.push_back(&image);
}

// The images keep their places, but their pixels go with the old texture.
void Atlas::AddPage() {
  _pages.emplace_back(art::kPageSide);
  _gpu.ResetAtlas(PageCount());
  for (AtlasImage* image : _images) {
    image->_changed = true;
    if (image->_lastShown == _frame) Upload(*image);
  }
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

bool Atlas::EvictOldest(int area, uint64_t shownBefore) {
  std::ranges::stable_sort(_images, std::greater(), &AtlasImage::_lastShown);
  int freed = 0;
  while (freed < area && !_images.empty() && _images.back()->_lastShown < shownBefore) {
    freed += Area(_images.back()->_size);
    Remove(*_images.back());
  }
  return freed > 0;
}

void Atlas::Upload(AtlasImage& image) {
  image._changed = false;
  ++_uploads;
  image.FetchMipChain(_mipChain);
  _gpu.Upload(image._slot, _mipChain);
}

}  // namespace engine
