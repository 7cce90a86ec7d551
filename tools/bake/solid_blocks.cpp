/*
 * Finds large opaque rectangles by laying a grid of 48 by 48 cells over the bitmap. Each row of
 * cells is a bit mask, and the block that covers the most new cells is picked again and again
 * until the next would add too little.
 */
#include "bake/solid_blocks.h"

#include <algorithm>
#include <array>
#include <bit>

namespace bake {
namespace {

constexpr int kCells = 48;  // On each side.
constexpr int kFilterReach = 6;
constexpr size_t kMostBlocks = 6;
constexpr int kLeastNewPixels = 4000;

// A row of cells a number, a cell a bit.
using Cells = std::array<uint64_t, kCells>;

struct Candidate {
  uint64_t columns = 0;
  int bottom = 0;
  int top = 0;
  int newCells = 0;
};

// Pixels around the cell count too, so that filtering at its edge mixes in nothing clear. In a
// bitmap 96 wide, column 1 covers pixels 2 to 3, but 0 to 9 are tested.
bool IsSolid(const engine::Bitmap& bitmap, int column, int row) {
  const auto edge = [](int cell, int side, int reach) { return std::clamp(cell * side / kCells + reach, 0, side); };
  for (int y = edge(row, bitmap.height, -kFilterReach); y < edge(row + 1, bitmap.height, kFilterReach); ++y) {
    for (int x = edge(column, bitmap.width, -kFilterReach); x < edge(column + 1, bitmap.width, kFilterReach); ++x) {
      if (bitmap.AlphaAt(x, y) < 255) return false;
    }
  }
  return true;
}

// The rectangle of solid cells with the most that are not taken yet.
Candidate BestBlock(const Cells& solid, const Cells& taken) {
  Candidate best;
  for (int bottom = 0; bottom < kCells; ++bottom) {
    uint64_t shared = ~uint64_t{0};
    for (int top = bottom + 1; top <= kCells; ++top) {
      // Keeps the columns that are solid in every row from bottom to top, so each run of bits left
      // is a solid rectangle.
      shared &= solid[top - 1];
      for (uint64_t rest = shared; rest != 0;) {
        Candidate block{engine::LowestRunOfBits(rest), bottom, top};
        rest &= ~block.columns;
        for (int row = bottom; row < top; ++row) block.newCells += std::popcount(block.columns & ~taken[row]);
        if (block.newCells > best.newCells) best = block;
      }
    }
  }
  return best;
}

}  // namespace

std::vector<engine::art::Block> SolidBlocks(const engine::Bitmap& bitmap) {
  Cells solid{}, taken{};
  for (int row = 0; row < kCells; ++row) {
    for (int column = 0; column < kCells; ++column) solid[row] |= uint64_t{IsSolid(bitmap, column, row)} << column;
  }
  const auto share = [](int cells) { return static_cast<float>(cells) / kCells; };
  std::vector<engine::art::Block> blocks;
  while (blocks.size() < kMostBlocks) {
    const Candidate best = BestBlock(solid, taken);
    // Compares the new area in pixels without dividing. At 480 by 480 a cell has 100 pixels, so 40
    // new cells are just enough.
    if (best.newCells * bitmap.pixels.size() < kLeastNewPixels * kCells * kCells) break;
    for (int row = best.bottom; row < best.top; ++row) taken[row] |= best.columns;
    // Columns 3 to 7 give the edges 3/48 and 8/48.
    blocks.push_back({{share(std::countr_zero(best.columns)), share(best.bottom)},
                      {share(std::bit_width(best.columns)), share(best.top)}});
  }
  return blocks;
}

}  // namespace bake
