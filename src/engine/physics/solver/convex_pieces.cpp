/*
 * Splits a polygon outline into convex pieces that Box2D accepts as polygons. ConvexPieces first
 * removes flat corners and makes the winding counter-clockwise, on which the later tests for
 * convexity and ears rely. An outline that is then convex and small enough is returned whole; any
 * other is cut into triangles by clipping ears, and neighbouring pieces are joined again while the
 * result stays convex and within the corner limit.
 */
#include "engine/physics/solver/convex_pieces.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

using Outline = std::vector<Vec2>;

constexpr size_t kMaxCorners = 8;
// A corner that stands out less than this from the line between its neighbours is no corner to the solver.
constexpr float kMinCornerHeight = 0.006f;

// Twice the signed area of the triangle, positive for a left turn: (0,0), (1,0), (1,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Vec2 Before(const Outline& outline, size_t i) { return outline[(i + outline.size() - 1) % outline.size()]; }
Vec2 After(const Outline& outline, size_t i) { return outline[(i + 1) % outline.size()]; }

bool IsFlatCorner(Vec2 a, Vec2 b, Vec2 c) {
  const float longest = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
  // Doubled area over the longest side is the height. For (0,0), (1,0.005), (2,0) the area term is
  // 0.01 against a limit of 0.012, so the corner is flat; a repeated point gives 0 and is flat
  // too.
  return std::abs(Turn(a, b, c)) <= kMinCornerHeight * longest;
}

void DropFlatCorners(Outline& outline) {
  for (size_t i = 0; outline.size() >= 3 && i < outline.size();) {
    if (IsFlatCorner(Before(outline, i), outline[i], After(outline, i))) {
      outline.erase(outline.begin() + i);
      i = 0;
    } else {
      ++i;
    }
  }
}

bool IsClockwise(const Outline& outline) {
  float area = 0;
  for (size_t i = 1; i + 1 < outline.size(); ++i) area += Turn(outline[0], outline[i], outline[i + 1]);
  return area < 0;
}

bool IsConvex(const Outline& outline) {
  for (size_t i = 0; i < outline.size(); ++i) {
    if (Turn(Before(outline, i), outline[i], After(outline, i)) < 0) return false;
  }
  return true;
}

bool IsEar(const Outline& outline, size_t i) {
  const Vec2 a = Before(outline, i), b = outline[i], c = After(outline, i);
  if (Turn(a, b, c) <= 0) return false;
  return std::ranges::none_of(outline, [&](Vec2 p) {
    // Points on the triangle's border count as inside. Its own corners are compared by value, so
    // repeats of them do not block the ear.
    return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
  });
}

std::vector<Outline> Triangles(Outline outline) {
  std::vector<Outline> triangles;
  for (size_t i = 0; outline.size() >= 3 && i < outline.size();) {
    if (IsEar(outline, i)) {
      triangles.push_back({Before(outline, i), outline[i], After(outline, i)});
      outline.erase(outline.begin() + i);
      i = 0;
    } else {
      ++i;
    }
  }
  return triangles;
}

// The union of two pieces that share an edge, when it is itself a piece.
std::optional<Outline> Joined(const Outline& a, const Outline& b) {
  if (a.size() + b.size() - 2 > kMaxCorners) return {};
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < b.size(); ++j) {
      // A shared edge runs in opposite directions in two counter-clockwise pieces. Each loop below
      // leaves out one end of it, which the other loop supplies, so two triangles give four
      // corners.
      if (a[i] != After(b, j) || After(a, i) != b[j]) continue;
      Outline joined;
      for (size_t k = 1; k < a.size(); ++k) joined.push_back(a[(i + k) % a.size()]);
      for (size_t k = 1; k < b.size(); ++k) joined.push_back(b[(j + k) % b.size()]);
      return IsConvex(joined) ? std::optional(joined) : std::nullopt;
    }
  }
  return {};
}

void JoinNeighbours(std::vector<Outline>& pieces) {
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      if (const auto joined = Joined(pieces[i], pieces[j])) {
        pieces[i] = *joined;
        pieces.erase(pieces.begin() + j);
        // The grown piece is tried against all later ones again, since it may now fit one that it
        // did not before.
        j = i;
      }
    }
  }
}

}  // namespace

std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> outline) {
  DropFlatCorners(outline);
  if (outline.size() < 3) return {};
  if (IsClockwise(outline)) std::ranges::reverse(outline);
  if (outline.size() <= kMaxCorners && IsConvex(outline)) return {outline};

  std::vector<Outline> pieces = Triangles(outline);
  JoinNeighbours(pieces);
  for (Outline& piece : pieces) DropFlatCorners(piece);
  std::erase_if(pieces, [](const Outline& piece) { return piece.size() < 3; });
  return pieces;
}

}  // namespace engine
