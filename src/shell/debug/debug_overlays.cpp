/*
 * Gathers timings frame by frame and turns them into screen labels on request. The statistics
 * average over a window of `updateInterval` unscaled seconds and recount the meshes only when it
 * closes, while the frame time is smoothed at every frame. Both use the same font size for the
 * frame time, which keeps the statistics clear of its line.
 */
#include "shell/debug/debug_overlays.h"

#include "engine/input/screen.h"
#include "engine/render/mesh_renderer.h"

namespace boats {
namespace {

const Vec2 kStatisticsCorner{80, 20};
constexpr int kStatisticsFontSize = 24;
constexpr float kFrameTimeSmoothing = 0.1f;
constexpr int kFrameTimePercentOfScreen = 6;
constexpr Color kFrameTimeColor{0, 0, 0.5f, 1};

// Commas go in from the right, so that the places still to come stay valid: 1234567 becomes
// 1234,567 and then 1,234,567.
std::string WithThousands(int number) {
  std::string digits = std::to_string(number);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, 1, ',');
  return digits;
}

int FrameTimeFontSize() { return Screen::Height() * kFrameTimePercentOfScreen / 100; }

}  // namespace

void Statistics::OnFrame() {
  // Stopped time counts as no frames a second.
  timeleft -= Time::UnscaledDelta();
  // The scale cancels out of the scaled delta: at scale 2, a delta of 0.04 gives 50.
  if (Time::Delta() > 0) accum += Time::Scale() / Time::Delta();
  ++frames;
  if (timeleft > 0) return;
  fps = accum / frames;
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
  CountMeshes();
}

void Statistics::CountMeshes() {
  verts = tris = 0;
  for (const auto& renderer : FindComponents<MeshRenderer>()) {
    for (Object holder = renderer->object; holder; holder = holder.Parent()) {
      tris += static_cast<int>(renderer->mesh.triangles.size() / 3);
      verts += static_cast<int>(renderer->mesh.vertices.size());
    }
  }
}

std::vector<GuiLabel> Statistics::Labels() const {
  std::vector<GuiLabel> labels;
  // One under another and below the frame time, so that all can be read.
  const auto add = [&](bool shown, int number, const char* unit) {
    if (!Show_Stats || !shown) return;
    // The row is the number of labels already added, so a hidden one leaves no gap.
    const Vec2 position = kStatisticsCorner + Vec2(0, FrameTimeFontSize() + kStatisticsFontSize * labels.size());
    labels.push_back({position, kStatisticsFontSize, Color::Black(), WithThousands(number) + unit});
  };
  add(Show_FPS, static_cast<int>(std::round(fps)), "  FPS1");
  add(Show_Tris, tris, " TRIS");
  add(Show_Verts, verts, " verts");
  return labels;
}

// Closes a tenth of the gap each frame: from 0, steady frames of 20 ms give 2 and then 3.8.
void FPSDisplayq::OnFrame() { deltaTime += (Time::UnscaledDelta() - deltaTime) * kFrameTimeSmoothing; }

std::vector<GuiLabel> FPSDisplayq::Labels() const {
  // Nothing is measured yet, and the rate below divides by this.
  if (deltaTime <= 0) return {};
  const std::string text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
  return {{Vec2(0), FrameTimeFontSize(), kFrameTimeColor, text}};
}

}  // namespace boats
