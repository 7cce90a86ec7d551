#include "engine/render/gpu/occlusion.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/render/art/bitmap.h"

// Every cut is upright or level, and so is every edge that a quad shares with another: no crack can open.
namespace engine {
namespace {

constexpr int kTiles = 64;  // On each side of the picture.
constexpr uint32_t kQuadIndices = 6;

// A column of tiles a number, a tile a bit.
using Tiles = std::array<uint64_t, kTiles>;

uint64_t RowsBelow(int row) { return row < kTiles ? (uint64_t{1} << row) - 1 : ~uint64_t{0}; }
uint64_t Rows(int from, int to) { return RowsBelow(to) & ~RowsBelow(from); }

glm::ivec2 Floor(Vec2 tiles) { return glm::clamp(tiles, 0.0f, float{kTiles}); }
glm::ivec2 Ceil(Vec2 tiles) { return kTiles - Floor(float{kTiles} - tiles); }

Vertex Between(const Vertex& a, const Vertex& b, float share) {
  Vertex result{glm::mix(a.position, b.position, share), glm::mix(a.uv, b.uv, share), a.color, a.lift};
  if (a.color != b.color) {
    result.color = glm::packUnorm4x8(glm::mix(glm::unpackUnorm4x8(a.color), glm::unpackUnorm4x8(b.color), share));
  }
  return result;
}

// The point of the line through two vertices whose coordinate `axis` is exactly `place`.
Vertex At(const Vertex& a, const Vertex& b, int axis, float place) {
  Vertex result = Between(a, b, (place - a.position[axis]) / (b.position[axis] - a.position[axis]));
  result.position[axis] = place;
  if (a.position[1 - axis] == b.position[1 - axis]) result.position[1 - axis] = a.position[1 - axis];
  return result;
}

// An upright side of a quad.
struct Side {
  Side(const Vertex& a, const Vertex& b) : bottom(a), top(b) {
    if (bottom.position.y > top.position.y) std::swap(bottom, top);
  }
  float X() const { return bottom.position.x; }
  Vertex AtHeight(float y) const { return At(bottom, top, 1, y); }

  Vertex bottom, top;
};

struct Quad {
  Rect Bounds() const {
    return {{left.X(), std::min(left.bottom.position.y, right.bottom.position.y)},
            {right.X(), std::max(left.top.position.y, right.top.position.y)}};
  }
  Side SideAt(float x) const {
    if (x <= left.X() || x >= right.X()) return x <= left.X() ? left : right;
    return {At(left.bottom, right.bottom, 0, x), At(left.top, right.top, 0, x)};
  }

  Side left, right;
};

Quad QuadAt(const DrawList& list, uint32_t firstIndex) {
  const auto corner = [&](uint32_t offset) -> const Vertex& {
    return list.vertices[list.indices[firstIndex + offset]];
  };
  Quad quad{{corner(0), corner(5)}, {corner(1), corner(2)}};
  if (quad.left.X() > quad.right.X()) std::swap(quad.left, quad.right);
  return quad;
}

class Trimmer {
 public:
  explicit Trimmer(DrawList& list) : _list(list), _tileSize(Vec2(list.size) / float{kTiles}) {}

  void Cover(Rect pixels) {
    const glm::ivec2 min = Ceil(pixels.min / _tileSize), max = Floor(pixels.max / _tileSize);
    for (int column = min.x; column < max.x; ++column) _hidden[column] |= Rows(min.y, max.y);
  }

  // The indices of what shows of the quad; none when that is all of it.
  const std::vector<uint32_t>* Trim(uint32_t firstIndex) {
    const Quad quad = QuadAt(_list, firstIndex);
    const glm::ivec2 min = Floor(quad.Bounds().min / _tileSize), max = Ceil(quad.Bounds().max / _tileSize);
    const uint64_t rows = Rows(min.y, max.y);
    const auto shown = [&](int column) { return rows & ~_hidden[column]; };
    const auto hidesSome = [&](uint64_t hidden) { return (hidden & rows) != 0; };
    if (std::none_of(_hidden.begin() + min.x, _hidden.begin() + max.x, hidesSome)) return nullptr;

    _pieces.clear();
    for (int from = min.x, to = from; from < max.x; from = to) {
      while (to < max.x && shown(to) == shown(from)) ++to;
      const Quad strip{quad.SideAt(from * _tileSize.x), quad.SideAt(to * _tileSize.x)};
      for (uint64_t rest = shown(from); rest != 0; rest &= ~LowestRunOfBits(rest)) {
        AddPiece(strip, std::countr_zero(rest) * _tileSize.y, std::bit_width(LowestRunOfBits(rest)) * _tileSize.y);
      }
    }
    return &_pieces;
  }

 private:
  // Where a cut crosses a slanted edge the piece takes in a little more than the quad did, all of it clear.
  void AddPiece(const Quad& strip, float from, float to) {
    const Rect bounds = strip.Bounds();
    if (from >= bounds.max.y || to <= bounds.min.y) return;
    const auto first = static_cast<uint32_t>(_list.vertices.size());
    for (const Side& side : {strip.left, strip.right}) {
      const float bottom = from > bounds.min.y ? from : std::min(side.bottom.position.y, to);
      const float top = to < bounds.max.y ? to : std::max(side.top.position.y, from);
      _list.vertices.insert(_list.vertices.end(), {side.AtHeight(bottom), side.AtHeight(top)});
    }
    _pieces.insert(_pieces.end(), {first, first + 2, first + 3, first, first + 3, first + 1});
  }

  DrawList& _list;
  const Vec2 _tileSize;
  Tiles _hidden{};
  std::vector<uint32_t> _pieces;
};

}  // namespace

void TrimHidden(DrawList& list) {
  // Front to back, so the new indices are gathered in reverse.
  Trimmer trimmer(list);
  std::vector<uint32_t> reversed;
  reversed.reserve(2 * list.indices.size());
  auto unseen = list.indices.rbegin();
  auto cover = list.covers.rbegin();
  for (auto quad = list.uprightQuads.rbegin(); quad != list.uprightQuads.rend(); ++quad) {
    for (; cover != list.covers.rend() && cover->firstIndex > *quad; ++cover) trimmer.Cover(cover->pixels);
    const std::vector<uint32_t>* pieces = trimmer.Trim(*quad);
    if (!pieces) continue;
    const auto quadEnd = list.indices.rend() - *quad - kQuadIndices;
    reversed.insert(reversed.end(), unseen, quadEnd);
    reversed.insert(reversed.end(), pieces->rbegin(), pieces->rend());
    unseen = quadEnd + kQuadIndices;
    for (DrawList::Run& run : list.runs) {
      if (run.firstIndex > *quad) run.firstIndex = run.firstIndex - kQuadIndices + pieces->size();
    }
  }
  reversed.insert(reversed.end(), unseen, list.indices.rend());
  list.indices.assign(reversed.rbegin(), reversed.rend());
}

}  // namespace engine
