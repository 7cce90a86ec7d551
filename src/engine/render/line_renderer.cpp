/*
 * A line becomes a mesh in two stages. Its points are first turned into world-space sections that
 * carry a direction across, the distance so far, a radius and a colour. Those are then joined
 * either into a plain band with soft edges and round caps, or into textured pieces cut at each
 * repeat of the picture.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/batch.h"

namespace engine {
namespace {

// Closer points are skipped, since normalizing a step of no length would give no direction.
constexpr float kShortestSegment = 1e-4f;
constexpr float kLongestMitre = 2;
constexpr int kCapSteps = 4;
constexpr float kMostTiles = 1000;

// A cut across the line.
struct Section {
  Vec2 centre;
  Vec2 across;  // To the left; longer than 1 at a corner, so that the line keeps its width there.
  float distance = 0;
  float radius = 0;
  Color color{};
};

Vec2 LeftOf(Vec2 from, Vec2 to) { return glm::normalize(Vec2(from.y - to.y, to.x - from.x)); }

// Dividing the mean of the two directions by its squared length keeps the width through the bend:
// (0, 1) and (1, 0) give (1, 1), about 1.41 long. The floor of 1/4 holds the length to 2, and a
// full reversal gives zero.
Vec2 Mitre(Vec2 before, Vec2 after) {
  const Vec2 middle = (before + after) / 2.0f;
  return middle / std::max(glm::dot(middle, middle), 1 / (kLongestMitre * kLongestMitre));
}

std::vector<Section> Sections(const LineRenderer& line, const Affine& toWorld) {
  std::vector<Section> sections;
  for (const Vec2& point : line.points) {
    const Vec2 centre = toWorld.Apply(point);
    if (sections.empty()) {
      sections.push_back({centre, {}});
    } else if (const float step = glm::distance(centre, sections.back().centre); step > kShortestSegment) {
      sections.push_back({centre, LeftOf(sections.back().centre, centre), sections.back().distance + step});
    }
  }
  // A single point, or points all in one place, draw nothing. Past this the total distance is
  // above zero, so the share below can divide by it.
  if (sections.size() < 2) return {};
  sections[0].across = sections[1].across;
  for (size_t i = 0; i < sections.size(); ++i) {
    Section& section = sections[i];
    // Until now each section holds the direction of the segment that leads to it. Going forwards
    // changes only the current one, so the next is still unmixed when it is read.
    if (i + 1 < sections.size()) section.across = Mitre(section.across, sections[i + 1].across);
    const float share = section.distance / sections.back().distance;
    section.radius = glm::mix(line.startWidth, line.endWidth, share) / 2;
    if (!line.widthCurve.Empty()) section.radius *= line.widthCurve.Evaluate(share);
    section.color = Lerp(line.startColor, line.endColor, share);
  }
  return sections;
}

// Narrowing sections that round an end off. `outward` is -1 at the start and 1 at the end.
Section CapSection(Section end, float outward, int step) {
  const float angle = glm::radians(90.0f) * static_cast<float>(step) / kCapSteps;
  // Turning the left-hand direction clockwise points along the line. The steps trace a quarter
  // circle: at step 2 of 4 both the advance and the remaining radius are about 0.71 of the end's
  // radius.
  end.centre += Vec2(end.across.y, -end.across.x) * (outward * end.radius * std::sin(angle));
  end.radius *= std::cos(angle);
  return end;
}

Mesh PlainMesh(const std::vector<Section>& sections, float pixel) {
  Mesh mesh;
  const auto add = [&](const Section& section) {
    // A line thinner than a pixel grows faint instead of breaking up.
    Color solid = section.color;
    solid.a *= std::min(1.0f, 2 * section.radius / pixel);
    const Color clear{solid.r, solid.g, solid.b, 0};
    // The fade is one pixel wide and centred on the true edge: a radius of 3 pixels is solid to
    // 2.5 and clear at 3.5.
    const float inner = std::max(section.radius - pixel / 2, 0.0f);
    for (const float offset : {-inner - pixel, -inner, inner, inner + pixel}) {
      mesh.vertices.push_back(section.centre + section.across * offset);
    }
    mesh.colors.insert(mesh.colors.end(), {clear, solid, solid, clear});
  };
  // The start cap runs from its tip inwards, so that the rows of four vertices follow one another
  // along the line, as the grid needs.
  for (int step = kCapSteps; step > 0; --step) add(CapSection(sections.front(), -1, step));
  for (const Section& section : sections) add(section);
  for (int step = 1; step <= kCapSteps; ++step) add(CapSection(sections.back(), 1, step));
  mesh.AddGridTriangles(0, static_cast<int>(mesh.vertices.size()) / 4, 4);
  return mesh;
}

// The atlas cannot wrap, so segments are cut wherever the picture repeats.
Mesh TiledMesh(const std::vector<Section>& sections, float tileLength) {
  Mesh mesh;
  for (size_t i = 0; i + 1 < sections.size(); ++i) {
    const Section& from = sections[i];
    const Section& to = sections[i + 1];
    const float start = from.distance / tileLength;
    const float end = to.distance / tileLength;
    // From 0.5 to 2.25 tiles, the pieces are 0.5 to 1, 1 to 2 and 2 to 2.25, and each takes its
    // picture coordinate from its own tile's start.
    for (float tile = std::floor(start); tile < end; ++tile) {
      for (const float place : {std::max(tile, start), std::min(tile + 1, end)}) {
        const float share = (place - start) / (end - start);
        const Vec2 centre = glm::mix(from.centre, to.centre, share);
        const Vec2 side = glm::mix(from.across * from.radius, to.across * to.radius, share);
        mesh.vertices.insert(mesh.vertices.end(), {centre - side, centre + side});
        mesh.uvs.insert(mesh.uvs.end(), {{place - tile, 0}, {place - tile, 1}});
        mesh.colors.insert(mesh.colors.end(), 2, Lerp(from.color, to.color, share));
      }
      mesh.AddGridTriangles(static_cast<int>(mesh.vertices.size()) - 4, 2, 2);
    }
  }
  return mesh;
}

}  // namespace

Rect LineRenderer::LocalBounds() const { return BoundsOf(points); }

Rect LineRenderer::Bounds() const {
  const Rect bounds = useWorldSpace ? LocalBounds() : Renderer::Bounds();
  return bounds.Grown(std::max(startWidth, endWidth));
}

void LineRenderer::Draw(Batch& batch) {
  const std::vector<Section> sections = Sections(*this, useWorldSpace ? Affine() : batch.transform);
  if (sections.empty()) return;
  // The sections are already in world space, so the object's transform must not be applied again.
  batch.transform = {};
  const Vec2 picture = sprite.Bounds().Size();
  if (picture.y <= 0) return batch.DrawMesh(PlainMesh(sections, batch.PixelSize()));
  const float tileLength = (startWidth + endWidth) / 2 * picture.x / picture.y;
  // The lower limit bounds the number of pieces on a long thin line, and keeps the tile length
  // above zero when both widths are zero.
  batch.DrawMesh(TiledMesh(sections, std::max(tileLength, sections.back().distance / kMostTiles)), sprite);
}

}  // namespace engine
