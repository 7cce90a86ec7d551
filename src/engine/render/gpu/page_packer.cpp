/*
 * Rectangles are placed by keeping a list of free blocks and cutting each taken block out of it.
 * Taking trims that list at once, while giving back only marks it stale, and the next request
 * rebuilds it from the whole page and the blocks still taken.
 */
#include "engine/render/gpu/page_packer.h"

#include <algorithm>
#include <climits>

namespace engine {

bool PagePacker::Block::Contains(const Block& other) const {
  return min.x <= other.min.x && min.y <= other.min.y && max.x >= other.max.x && max.y >= other.max.y;
}

bool PagePacker::Block::Overlaps(const Block& other) const {
  // Strict comparisons, so blocks that merely share an edge do not overlap.
  return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
}

std::optional<glm::ivec2> PagePacker::Take(glm::ivec2 size) {
  if (!_freeIsKnown) FindFreeBlocks();
  std::optional<glm::ivec2> corner;
  int leastSlack = INT_MAX;
  for (const Block& block : _free) {
    const glm::ivec2 spare = block.max - block.min - size;
    // The tightest side decides: a 10 by 6 block asked for 4 by 5 has slack 1, and a negative
    // slack means that it does not fit.
    const int slack = std::min(spare.x, spare.y);
    if (slack < 0 || slack >= leastSlack) continue;
    leastSlack = slack;
    corner = block.min;
  }
  if (corner) Occupy(_taken.emplace_back(Block{*corner, *corner + size}));
  return corner;
}

void PagePacker::GiveBack(glm::ivec2 corner) {
  std::erase_if(_taken, [&](const Block& block) { return block.min == corner; });
  _freeIsKnown = false;
}

void PagePacker::FindFreeBlocks() {
  _free = {Block{{0, 0}, {_side, _side}}};
  for (const Block& block : _taken) Occupy(block);
  _freeIsKnown = true;
}

void PagePacker::Occupy(const Block& taken) {
  std::vector<Block> pieces;
  std::erase_if(_free, [&](const Block& block) {
    if (!block.Overlaps(taken)) return false;
    if (block.min.x < taken.min.x) pieces.push_back({block.min, {taken.min.x, block.max.y}});
    if (block.max.x > taken.max.x) pieces.push_back({{taken.max.x, block.min.y}, block.max});
    if (block.min.y < taken.min.y) pieces.push_back({block.min, {block.max.x, taken.min.y}});
    if (block.max.y > taken.max.y) pieces.push_back({{block.min.x, taken.max.y}, block.max});
    return true;
  });
  while (!pieces.empty()) {
    const Block piece = pieces.back();
    pieces.pop_back();
    const auto covers = [&](const Block& block) { return block.Contains(piece); };
    // A piece inside another block adds no room. It has left the list before the test, so it
    // cannot cover itself, and of two equal pieces one survives.
    if (std::ranges::none_of(pieces, covers) && std::ranges::none_of(_free, covers)) _free.push_back(piece);
  }
}

}  // namespace engine
