/*
 * Draws the water as vertical columns of coloured rows across the camera's view. The upper rows
 * follow the surface and go into one mesh, while everything below the first level stop is drawn as
 * plain bands. Stops must be sorted by depth, as the split between the two parts and the bounds
 * rely on it.
 */
#include "engine/water/water_renderer.h"

#include "engine/render/batch.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr float kColumnWidth = 0.25f;
// Leaves room for the highest simulated crest, 1.2, and a swell of strength 1, which adds at most
// 0.185.
constexpr float kHighestWave = 1.5f;
constexpr float kWidestPhoto = 2;  // A photograph may be wider than a narrow window.

}  // namespace

Rect WaterRenderer::LocalBounds() const {
  if (!water || stops.empty()) return {};
  return {object.ToLocal(Vec2(water->left, water->Level() - stops.back().depth - kHighestWave)),
          object.ToLocal(Vec2(water->right, water->Level() + kHighestWave))};
}

void WaterRenderer::Draw(Batch& batch) {
  const auto camera = Camera::Main();
  if (!water || !camera || stops.size() < 2) return;
  batch.transform = {};
  const Rect view = camera->View(std::max(camera->Aspect(), kWidestPhoto));
  // Snapped to whole columns, so that the vertices keep their places in the world while the camera
  // moves. Otherwise the waves would be sampled at new points each frame and shimmer.
  const float from = std::max(std::floor(view.min.x / kColumnWidth) * kColumnWidth, water->left);
  // One column more than the view needs: from -10.25 to a view's edge at 10.1 there are 83, the
  // last at 10.25.
  const int columns = static_cast<int>((std::min(view.max.x + kColumnWidth, water->right) - from) / kColumnWidth) + 1;
  if (columns < 2) return;

  // Tall thin triangles are slow to draw, so the columns end at the first level stop and whole quads go on from there.
  const auto level = std::ranges::find_if(stops, [](const Stop& stop) { return stop.depth > kWavyDepth; });
  // Counts the first level stop in. Depths of 0, 0.5, 3 and 8 put three stops in the mesh and
  // leave one band, from 3 to 8.
  const size_t wavyStops = std::min<size_t>(level - stops.begin() + 1, stops.size());
  _mesh.Clear();
  const float lowestTop = AddWavyPart(from, columns, wavyStops, 1.25f * batch.PixelSize());
  const float to = from + static_cast<float>(columns - 1) * kColumnWidth;
  // The rectangle starts below the lowest trough, as above that some of it would be open air.
  if (IsOpaque(batch)) batch.WillCover({{from, water->Level() - stops.back().depth}, {to, lowestTop}});
  batch.DrawMesh(_mesh);
  for (size_t i = wavyStops; i < stops.size(); ++i) {
    const Stop &upper = stops[i - 1], &lower = stops[i];
    const float top = water->Level() - upper.depth, bottom = water->Level() - lower.depth;
    batch.DrawBand({{from, bottom}, {to, top}}, ColorOf(lower), ColorOf(upper));
  }
}

bool WaterRenderer::IsOpaque(const Batch& batch) const {
  const auto isOpaque = [&](const Stop& stop) { return ColorOf(stop).a * batch.shading.factor.a >= 1; };
  // When the last stop follows the waves, the lower edge is neither straight nor opaque, so no
  // rectangle describes it.
  return stops.back().depth > kWavyDepth && std::ranges::all_of(stops, isOpaque);
}

Color WaterRenderer::ColorOf(const Stop& stop) const {
  return Lerp(Lerp(stop.day, stop.morning, morningAmount), stop.night, Night::amount);
}

float WaterRenderer::AddWavyPart(float from, int columns, size_t stopCount, float feather) {
  std::vector<Stop> rows(stops.begin(), stops.begin() + stopCount);
  // Keeps the colours and drops only the alpha, so the edge fades without changing hue.
  const auto faded = [](Stop stop, float shift) {
    return Stop{stop.depth + shift, stop.morning.WithAlpha(0), stop.day.WithAlpha(0), stop.night.WithAlpha(0)};
  };
  rows.insert(rows.begin(), faded(rows.front(), -feather));
  if (rows.back().depth <= kWavyDepth) rows.push_back(faded(rows.back(), feather));

  std::vector<Color> colors;
  for (const Stop& row : rows) colors.push_back(ColorOf(row));

  const float level = water->Level();
  float lowestSurface = level;
  for (int column = 0; column < columns; ++column) {
    const float x = from + static_cast<float>(column) * kColumnWidth;
    const float surface = water->HeightAt(x).value_or(level);
    lowestSurface = std::min(lowestSurface, surface);
    // On a crest of 0.3 the wavy rows rise by 0.3 and the level one stays, so the quads between
    // them stretch. Vertices go column by column, and the colours must follow in the same order.
    for (const Stop& row : rows) _mesh.vertices.emplace_back(x, (row.depth > kWavyDepth ? level : surface) - row.depth);
    _mesh.colors.insert(_mesh.colors.end(), colors.begin(), colors.end());
  }
  _mesh.AddGridTriangles(0, columns, static_cast<int>(rows.size()));
  return lowestSurface - stops.front().depth;
}

}  // namespace engine
