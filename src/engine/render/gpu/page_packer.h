#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace engine {

// Hands out blocks of a square page and takes them back. It keeps every largest free rectangle, so room that is
// given back joins its neighbours and the page does not crumble over a long ride.
class PagePacker {
 public:
  explicit PagePacker(int side) : _side(side) {}

  // The bottom left corner of a free block of that size; none when there is no room.
  std::optional<glm::ivec2> Take(glm::ivec2 size);
  void GiveBack(glm::ivec2 corner);

 private:
  struct Block {
    bool Contains(const Block& other) const;
    bool Overlaps(const Block& other) const;

    glm::ivec2 min;
    glm::ivec2 max;
  };

  void FindFreeBlocks();
  void Occupy(const Block& taken);

  int _side;
  std::vector<Block> _taken;
  std::vector<Block> _free;  // They overlap each other.
  bool _freeIsKnown = false;
};

}  // namespace engine
