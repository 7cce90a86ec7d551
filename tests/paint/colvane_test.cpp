/*
 * Paints on a small canvas, by direct calls to the painter and by simulated fingers, and then
 * counts or reads the canvas's pixels. The fixture gives the painter the same canvas that the
 * tests read, so its paint shows there directly. Count and Painted let frames pass before they
 * look, and a test that reads pixels after a direct call has to let them pass as well. Fingers are
 * placed in canvas pixels, which At turns into places in the world.
 */
#include "paint/colvane.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "paint/sample_controls.h"
#include "support/stage.h"

namespace boats {
namespace {

using namespace paint;

// The paper's alpha is 200 and the inks' is 255, so a result shows that paint takes over the
// colour and leaves the canvas's alpha as it was.
constexpr Color32 kPaper{0, 0, 255, 200}, kRed{255, 0, 0, 255}, kGreen{0, 200, 0, 255};
constexpr Color32 kRedOnPaper{255, 0, 0, 200}, kGreenOnPaper{0, 200, 0, 200};
constexpr int kWidth = 400, kHeight = 200;

Texture Filled(int width, int height, Color32 color) {
  const Texture texture = Texture::Create(width, height);
  texture.SetPixels(std::vector(width * height, color));
  return texture;
}

class ColvaneTest : public testing::Test {
 protected:
  ColvaneTest() {
    const BuildScope scope;
    Object::Create("Camera").Add<Camera>()->orthographicSize = 3.6f;  // A screen pixel for each of the texture's.
    painter = Object::Create("Painter").Add<Colvane>();
    painter->_PaintTexture = canvas;
  }

  // The canvas is centred on the origin at 100 pixels to a unit, and the half aims at a pixel's
  // middle: At(100, 100) is (-0.995, 0.005).
  static Spot At(float x, float y) { return Spot::InWorld((Vec2(x - kWidth / 2, y - kHeight / 2) + 0.5f) / 100.f); }
  int Count(Color32 color) {
    stage.Frames();
    return std::ranges::count(canvas.GetPixels(), color);
  }
  // A pixel that differs from the paper in any channel counts, so a hole in the mask does too.
  int Painted() { return kWidth * kHeight - Count(kPaper); }

  Stage stage;
  const Texture canvas = Filled(kWidth, kHeight, kPaper);
  Handle<Colvane> painter;
};

TEST_F(ColvaneTest, AStampKeepsToTheMaskAndTheTexture) {
  const Color32 hole{1, 2, 3, 0};
  canvas.SetPixel(kWidth - 1, 50, hole);
  painter->SetPaintTexture(canvas);
  painter->UseBrush(Filled(4, 4, kGreen), kRed);
  painter->DrawBrush(kWidth - 1, 50);
  // Four columns around x = 399 are 397 to 400, of which the last is off the canvas; the hole
  // takes one more from the remaining 12.
  EXPECT_EQ(Count(kRedOnPaper), 3 * 4 - 1);
  EXPECT_EQ(canvas.GetPixel(kWidth - 3, 48), kRedOnPaper);
  // Column 400 of row 50 would land here if a stamp ran on into the next row of memory.
  EXPECT_EQ(canvas.GetPixel(0, 51), kPaper);

  painter->Clear(kGreen);
  EXPECT_EQ(Count(kGreenOnPaper), kWidth * kHeight - 1);
  painter->Clear();
  EXPECT_EQ(Painted(), 1);
  EXPECT_EQ(canvas.GetPixel(kWidth - 1, 50), hole);
}

TEST_F(ColvaneTest, NoModePaintsFromBeyondTheEdgeOrWithAVanishedBrush) {
  const Texture brush = Filled(9, 9, kRed);
  for (int mode = 0; mode <= static_cast<int>(DrawMode::Rainbow); ++mode) {
    painter->UseScatterPro(brush, kRed, 1, 1);
    SelectTool(*painter, static_cast<DrawMode>(mode), brush, painter->PreReadTex(brush));
    painter->DrawLine({-60, -60}, {kWidth + 60, -60});
    painter->DrawLine({kWidth + 60, -60}, {kWidth + 60, kHeight + 60});
    // Paster takes world units, so this is far off the canvas, while (2, 1) below is a corner of
    // it.
    painter->Paster({50, 50});
    EXPECT_EQ(Painted(), 0) << mode;
    painter->DrawLine({-40, -20}, {kWidth + 40, kHeight + 20});
    painter->Paster({2, 1});
    EXPECT_GT(Painted(), 0) << mode;
    painter->Clear();
  }
  // A brush loses a row and a column with this tool, as in RotatePixels, so one of a single pixel
  // has nothing left to paint.
  painter->UseScatterPro(Filled(1, 1, kRed), kRed, 1, 5);
  painter->DrawLine({0, 100}, {kWidth, 100});
  painter->UsePattern(std::make_shared<PixelBuffer>(16, 255), 20);  // Read for some other texture.
  painter->DrawLine({0, 100}, {kWidth, 100});
  EXPECT_EQ(Painted(), 0);
}

TEST_F(ColvaneTest, WipesReadThePictureUnderEachPixel) {
  const Texture stripes = Filled(2, 1, {100, 30, 60, 255});
  stripes.SetPixel(1, 0, {});
  const Color32 ink{200, 100, 50, 255};
  // The two-pixel picture repeats over the canvas: even columns show its coloured pixel and odd
  // ones its clear one. Column 96 is even and 5 from the stamp's centre at 101, so the radius of 5
  // is what leaves it unpainted.
  const auto expectStripes = [&](Color32 expected) {
    painter->DrawStamp(101, 100);
    stage.Frames();
    EXPECT_EQ(canvas.GetPixel(100, 100), expected);
    EXPECT_EQ(canvas.GetPixel(101, 100), kPaper);
    EXPECT_EQ(canvas.GetPixel(96, 100), kPaper) << "the disk's rim is left out";
  };
  painter->UseRail(stripes, 5, ink);
  expectStripes({200, 100, 50, 200});
  // UseSand takes no colour, so the ink stays from UseRail; it comes out at half strength, as 200
  // gives 100.
  painter->UseSand(painter->PreReadTex(stripes), 5);
  expectStripes({100, 50, 25, 200});
  painter->UsePattern(stripes, 5);
  expectStripes({100, 30, 60, 200});
}

TEST_F(ColvaneTest, RainbowWandersFromThePickedColourWithinLimits) {
  painter->UseRainbow(2);
  painter->SetColor(kGreen);
  painter->DrawLine({0, 100}, {kWidth, 100});
  stage.Frames();
  EXPECT_NEAR(canvas.GetPixel(2, 100).g, 200, 5);
  std::set<int> greens;
  // The picked green has no red or blue, yet the wandering colour is held to at least 50 in each
  // channel.
  for (const Color32 pixel : canvas.GetPixels(2, 100, kWidth - 4, 1)) {
    EXPECT_GE(std::min({pixel.r, pixel.g, pixel.b}), 50);
    EXPECT_LE(std::max({pixel.r, pixel.g, pixel.b}), 254);
    greens.insert(pixel.g);
  }
  EXPECT_GT(greens.size(), 3u);
  EXPECT_EQ(painter->GetColor(), kGreen);
}

TEST_F(ColvaneTest, DabsWaitForDistanceOrTimeAndUseEveryBrushAndColour) {
  painter->UseSpray(Filled(1, 1, kRed));
  // 149 is 49 pixels from the first dab and is passed over; 150 is 50 away and gets one.
  for (const int x : {100, 149, 150}) painter->DrawStamp(x, 100);
  EXPECT_EQ(Painted(), 2);
  // The next place is merely 20 pixels on, so the time that has passed must let it through.
  stage.Wait(0.25f);
  painter->DrawStamp(170, 100);
  EXPECT_EQ(Painted(), 3);

  std::set<std::pair<int, int>> seen;
  painter->UseScatterPro(std::vector{Filled(3, 3, kPaper), Filled(5, 4, kRed)}, std::vector{kRed, kGreen}, 0, 0);
  for (int i = 0; i < 40; ++i) {
    painter->Clear();
    painter->DrawStamp(100 + i % 2 * 100, 100);
    seen.emplace(Painted(), Count(kGreenOnPaper));
  }
  // The brushes of 3x3 and 5x4 lose a row and a column and cover 4 and 12 pixels. The first has an
  // alpha of 200, below the 250 at which Blend covers, so its green is mixed with the paper and
  // counts as 0.
  EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{4, 0}, {12, 0}, {12, 12}}));
}

TEST_F(ColvaneTest, ScatterShadesOneColourButTakesThoseOfAListAsTheyAre) {
  const auto scatteredGreens = [&] {
    painter->Clear();
    for (int i = 0; i < 60; ++i) painter->DrawStamp(100 + i % 2 * 100, 100);
    stage.Frames();
    std::set<int> greens;
    for (const Color32 pixel : canvas.GetPixels()) {
      if (pixel != kPaper) greens.insert(pixel.g);
    }
    return greens;
  };
  const Color32 ink{0, 201, 0, 255};
  painter->UseScatter(Filled(1, 1, kRed), ink);
  EXPECT_EQ(scatteredGreens(), (std::set{155, 170, 185, 201}));
  painter->UseScatter(Filled(1, 1, kRed), std::vector{kRed, ink});
  EXPECT_EQ(scatteredGreens(), (std::set{0, 201}));
}

TEST_F(ColvaneTest, AFinerToolDoesNotGoOverTheEndOfTheLastStroke) {
  for (const RuntimePlatform platform : {RuntimePlatform::Linux, RuntimePlatform::Windows}) {
    Platform::current = platform;
    painter->UseRail(Filled(1, 1, kRed), 20, kGreen);
    stage.Press(At(100, 100));
    stage.MoveTo(At(115, 100));  // Too short for a line with this tool, and long enough with the next.
    stage.Release();
    painter->UsePencil(kRed, 5);
    // If the end of the last stroke were still remembered, the pencil would draw from there to
    // here and leave red.
    stage.Hold(At(-50, 100), 0.1f);
    EXPECT_EQ(Count(kRedOnPaper), 0);
  }
}

TEST_F(ColvaneTest, StrokesJoinUpButNotAcrossTheOutside) {
  for (const RuntimePlatform platform : {RuntimePlatform::Linux, RuntimePlatform::Windows}) {
    Platform::current = platform;
    painter->Clear();
    stage.Press(At(20, 20));
    // Counted after the press, so that the long move alone has to cost one upload, not one for
    // each stamp.
    const int uploads = painter->UploadCount();
    stage.MoveTo(At(380, 20));
    EXPECT_EQ(painter->UploadCount(), uploads + 1);
    stage.MoveTo(At(450, 100));
    stage.MoveTo(At(380, 180));
    stage.Release();
    stage.Drag(At(-50, 180), At(20, 180), 0);
    EXPECT_EQ(canvas.GetPixels(20, 20, 360, 1), std::vector(360, kRedOnPaper));
    EXPECT_EQ(canvas.GetPixel(20, 180), kRedOnPaper);
    EXPECT_EQ(canvas.GetPixel(380, 100), kPaper);
    EXPECT_EQ(canvas.GetPixel(200, 180), kPaper) << "a press off the quad must not join the stroke before it";
  }
}

TEST_F(ColvaneTest, NoLineCrossesAPauseOrAPopup) {
  // The finger stays down all along, so each return must begin a new line: pixels 100 and 300 lie
  // in the gaps.
  stage.Press(At(20, 20));
  painter->Pause();
  stage.MoveTo(At(180, 20));
  painter->Resume();
  stage.MoveTo(At(200, 20));
  painter->object.SetActive(false);
  stage.MoveTo(At(360, 20));
  painter->object.SetActive(true);
  stage.MoveTo(At(380, 20));
  for (const int x : {20, 200, 380}) EXPECT_EQ(canvas.GetPixel(x, 20), kRedOnPaper);
  for (const int x : {100, 300}) EXPECT_EQ(canvas.GetPixel(x, 20), kPaper);
}

TEST_F(ColvaneTest, ASecondFingerAPauseAndAManualPasterPaintNothing) {
  // The first finger goes down off the canvas, and the second must not take over when it lifts.
  stage.Press(At(-50, 0));
  stage.Press(At(50, 50), 1);
  stage.Release();
  stage.MoveTo(At(90, 50), 0.1f, 1);
  stage.Release(1);
  painter->Pause();
  stage.Drag(At(50, 50), At(90, 50));
  painter->Resume();
  painter->Paster({0, 0});
  // With false, a drag stamps nothing and Paster has to be called; the picture keeps its own green
  // whatever colour is picked.
  painter->UsePaster(Filled(3, 3, kGreen), false);
  painter->SetColor(kRed);
  stage.Drag(At(50, 50), At(90, 50));
  EXPECT_EQ(Painted(), 0);
  painter->Paster({0, 0});
  EXPECT_EQ(Count(kGreenOnPaper), 9);
}

TEST_F(ColvaneTest, WhatLiesOutsideAnOutlineTakesNoPaint) {
  const Texture outline = Filled(kWidth, kHeight, {});
  // A square of 20x20 with its inner 18x18 cleared leaves a ring one pixel wide. The fill takes
  // the ring and its inside, 400 pixels.
  outline.SetPixels(10, 10, 20, 20, std::vector(400, kRed));
  outline.SetPixels(11, 11, 18, 18, std::vector(324, Color32{}));
  painter->SetOutAreaFromTex(outline);
  painter->Clear(kGreen);
  EXPECT_EQ(Count(kGreenOnPaper), 400);
}

TEST_F(ColvaneTest, EffectsFollowTheModeAndTheFinger) {
  Resources::Add("Colvane", {"BrushParticle", [] {
                               const auto system = AddParticles({}, "");
                               system->rateOverTime = 100;
                               return system->object;
                             }});
  painter->UseBrush(Filled(2, 2, kRed), kGreen);
  const auto particles = painter->object.GetInChildren<ParticleSystem>();
  const auto sound = painter->object.GetInChildren<AudioSource>();
  stage.Press(At(20, 20));
  stage.MoveTo(At(300, 20), 0.5f);
  EXPECT_GT(particles->ParticleCount(), 5);
  EXPECT_EQ(particles->particles.back().color, kGreen.ToColor());
  EXPECT_TRUE(sound->IsPlaying());
  stage.Release();
  // Lifting the finger stops new particles but leaves the system in place; choosing the pattern
  // below removes it.
  EXPECT_EQ(particles->rateOverTime, 0);
  EXPECT_FALSE(sound->IsPlaying());

  painter->UsePattern(Filled(2, 2, kRed), 5);
  EXPECT_FALSE(painter->object.GetInChildren<ParticleSystem>());
  EXPECT_FALSE(sound->clip);
}

TEST_F(ColvaneTest, SampleControlsPickAndClear) {
  Object::Create("Events").Add<EventSystem>();
  const Object shelf = Object::Create("Shelf", {-3, 2.5f});
  // Controls stand 1.5 units apart at a height of 2.5, clear of each other and of the canvas,
  // which reaches up to 1.
  const auto add = [&] {
    const Object control = shelf.AddChild("Control", {shelf.ChildCount() * 1.5f, 0});
    AddBoxTrigger(control, {1, 1});
    return control;
  };
  const auto pencil = add().Add<CVBrush>(), rail = add().Add<CVBrush>();
  rail->_DrawMode = DrawMode::Rail;
  rail->_Brush = Filled(2, 2, kRed);
  const auto green = add().Add<CVColor>();
  green->object.Add<SpriteRenderer>()->color = kGreen.ToColor();
  const auto flood = add().Add<ClearByClolor>();
  const auto restore = add().Add<ClearByTexture>();
  stage.Frames();

  // The order matters: the rail takes the choice from the pencil, the green is picked before the
  // flood, and the last tap lands on the canvas.
  for (const Spot& control : {Spot(pencil), Spot(rail), Spot(green), Spot(flood), Spot(restore), At(50, 50)})
    stage.Tap(control);
  EXPECT_EQ(pencil->object.Angle(), 0);
  EXPECT_NEAR(rail->object.Angle(), 30, 0.01f);
  EXPECT_GT(Count(kGreenOnPaper), 1000);
  EXPECT_EQ(Painted(), Count(kGreenOnPaper));
}

}  // namespace
}  // namespace boats
