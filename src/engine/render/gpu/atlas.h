#pragma once

#include <vector>

#include "engine/render/gpu/gpu.h"
#include "engine/render/gpu/page_packer.h"

namespace engine {

class Atlas;

// Pixels that can be drawn. They enter the atlas in the frame that first shows them, or earlier when they are
// foreseen, and may leave it after any frame that does not show them.
class AtlasImage {
 public:
  explicit AtlasImage(glm::ivec2 size) : _size(size) {}
  AtlasImage(const AtlasImage&) = delete;
  AtlasImage& operator=(const AtlasImage&) = delete;
  virtual ~AtlasImage();

  glm::ivec2 Size() const { return _size; }
  // The next frame that shows the image fetches its pixels again.
  void MarkChanged() { _changed = true; }

 private:
  friend class Atlas;

  // In the layout of art::MipChain.
  virtual void FetchMipChain(std::vector<uint32_t>& chain) const = 0;

  glm::ivec2 _size;
  Atlas* _atlas = nullptr;  // Set while it is in there; whichever of the two ends first tells the other.
  AtlasSlot _slot;
  uint64_t _lastShown = 0;
  bool _changed = false;
};

// One array texture for everything, so that no change of picture costs a draw call. It is a cache: when it is full,
// what has not been shown for longest makes room, and it grows only when a single frame needs more.
class Atlas {
 public:
  explicit Atlas(Gpu& gpu);
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;
  ~Atlas();

  void BeginFrame() {
    ++_frame;
    _uploads = 0;
  }
  // The image's place, padding included. It stays there until the next frame begins or Repack moves it.
  const AtlasSlot& Show(AtlasImage& image);
  // When an image of this frame found no gap, packs the frame's images afresh and gives true: the places handed out
  // so far are then void, and the frame must be built again.
  bool Repack();
  // Loads an image that a later frame is expected to show, into room that nothing shown lately needs. False when
  // there is no such room or it is in already. It neither grows the atlas nor packs it afresh, and takes no room
  // while the atlas is smaller than usual, since the next picture shown would then add a page.
  bool Foresee(AtlasImage& image);
  void Remove(AtlasImage& image);
  int PageCount() const { return static_cast<int>(_pages.size()); }
  // Images whose pixels were sent in this frame.
  int UploadCount() const { return _uploads; }

 private:
  void Add(AtlasImage& image);
  void AddPage();
  bool TryToPlace(AtlasImage& image);
  // Of the images last shown before the given frame.
  bool EvictOldest(int area, uint64_t shownBefore);
  void Enter(AtlasImage& image);
  void Upload(AtlasImage& image);

  Gpu& _gpu;
  std::vector<PagePacker> _pages;
  std::vector<AtlasImage*> _images;
  std::vector<uint32_t> _mipChain;
  uint64_t _frame = 0;
  int _uploads = 0;
  bool _crowded = false;
};

}  // namespace engine
