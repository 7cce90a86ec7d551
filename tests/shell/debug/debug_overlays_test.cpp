/*
 * Checks the frame rate and mesh counts that the debug overlays show after two seconds of running,
 * and again with time stopped.
 */
#include "shell/debug/debug_overlays.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "support/stage.h"

namespace boats {
namespace {

TEST(DebugOverlays, MeasureTheFrameRateAndCountMeshes) {
  Stage stage;
  const Object root = Object::Create("Root");
  // Held by reference, so the sizes set below change the renderer's own mesh.
  Mesh& mesh = root.AddChild("Nested").Add<MeshRenderer>()->mesh;
  mesh.vertices.resize(600);
  mesh.triangles.resize(30);
  const auto statistics = root.Add<Statistics>();
  statistics->Show_Stats = statistics->Show_Verts = true;
  const auto display = root.Add<FPSDisplayq>();
  stage.Wait(2);
  EXPECT_NEAR(statistics->fps, 60, 0.1f);
  EXPECT_EQ(Statistics::tris, 20);
  EXPECT_EQ(statistics->Labels().at(0).text, "1,200 verts");
  EXPECT_EQ(display->Labels().at(0).text, "16.7 ms (60 fps)");

  Time::SetScale(0);
  // Seventy frames are more than a second at 60 frames a second. With the time scale at 0 the rate
  // must fall to 0, not keep its last value.
  stage.Frames(70);
  EXPECT_EQ(statistics->fps, 0);
}

}  // namespace
}  // namespace boats
