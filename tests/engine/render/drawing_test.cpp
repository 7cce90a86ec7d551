/*
 * Builds small scenes on the Studio stage and checks both what the renderer shows, by sampled
 * pixels or whole screenshots, and what it costs, by overdraw, draw calls, uploads and atlas
 * pages. The statistics tell of drawing already done, so a test draws a frame or takes a
 * screenshot before it reads them. The atlas tests at the end bring large posters into view by
 * moving them or the camera, and tell from the counts whether a picture was loaded early, kept, or
 * loaded again.
 */
#include "engine/core/time.h"
#include "engine/render/batch.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "studio.h"

namespace boats {
namespace {

using Drawing = Studio;

// Green over the screen's left half, clipped to its lower half.
class Curtain : public Renderer {
 public:
  Curtain() { overlay = true; }
  // Empty bounds do not keep an overlay from being drawn: the test puts the curtain at (99, 99),
  // far out of view, and still expects to see it.
  Rect LocalBounds() const override { return {}; }
  void Draw(Batch& batch) override {
    batch.PushClip({{0, 0}, {800, 300}});
    batch.DrawRect({{0, 0}, {400, 600}}, kGreen);
    batch.PopClip();
  }
};

// Its colour over the whole screen, in that many strips.
class Veil : public Renderer {
 public:
  Veil() { overlay = true; }
  Rect LocalBounds() const override { return {}; }
  void Draw(Batch& batch) override {
    // The right edge of a strip is worked out as the left edge of the next, so they meet without
    // gap or overlap: two pieces give 0 to 400 and 400 to 800. With no pieces nothing is drawn,
    // which gives the bare overdraw to compare with.
    for (int i = 0; i < pieces; ++i) batch.DrawRect({{800 * i / pieces, 0}, {800 * (i + 1) / pieces, 600}}, {});
  }
  int pieces = 0;
};

// Writes down the visibility messages in the order they come, so that a test sees missing and
// repeated ones as well.
class Lookout : public Component {
 public:
  void OnBecameVisible() override { heard += "+"; }
  void OnBecameInvisible() override { heard += "-"; }
  std::string heard;
};

// The largest gap between two bytes at the same place, on a scale of 0 to 255. The second picture
// must be no shorter than the first.
int LargestDifference(const Texture& a, const Texture& b) {
  const auto first = a.RawData(), second = b.RawData();
  int largest = 0;
  for (size_t i = 0; i < first.size(); ++i) largest = std::max(largest, std::abs(first[i] - second[i]));
  return largest;
}

Object MakeGroup(int order, Object parent = {}) {
  const Object group = parent ? parent.AddChild("Group") : Object::Create("Group");
  group.Add<SortingGroup>()->sortingOrder = order;
  return group;
}

// A texture of its own, one unit wide.
Object AddPoster(Color color, int width, int height, Vec2 position) {
  const Texture texture = Texture::Create(width, height);
  texture.SetPixels(std::vector(width * height, Color32::From(color)));
  const auto poster = Object::Create("Poster", position).Add<SpriteRenderer>();
  // The width also serves as the pixels per unit, so a texture of 2000 by 1000 becomes a poster 1
  // unit wide and half a unit high.
  poster->sprite = Sprite::Create(texture, {{0, 0}, {width, height}}, {0.5f, 0.5f}, static_cast<float>(width));
  return poster->object;
}

TEST_F(Drawing, GoesByOrderThenDepthThenAge) {
  const auto red = AddSquare(kRed);
  const auto green = AddSquare(kGreen);
  EXPECT_THAT(ColorAt({}), LooksLike(kGreen));
  // Farther from the camera now, so the older red square wins. The sorting order set next
  // outweighs that depth.
  green->object.SetPosition(Vec3(0, 0, 1));
  EXPECT_THAT(ColorAt({}), LooksLike(kRed));
  red->sortingOrder = -1;
  EXPECT_THAT(ColorAt({}), LooksLike(kGreen));
}

TEST_F(Drawing, NestedGroupsAreDrawnAsOne) {
  const Object outer = MakeGroup(0);
  const Object inner = MakeGroup(-1, outer);
  AddSquare(kRed, 100, inner);
  AddSquare(kGreen, 50, outer);
  const auto loose = AddSquare(kBlue, 1);
  // Inside the outer group green's 50 beats the inner group's -1; red's 100 counts only within the
  // inner group. From outside, the whole outer group counts as 0, below the loose square's 1.
  EXPECT_THAT(ColorAt({}), LooksLike(kBlue));
  loose->sortingOrder = -1;
  EXPECT_THAT(ColorAt({}), LooksLike(kGreen));
  // With its group switched off, red's 100 competes directly with green's 50.
  inner.Get<SortingGroup>()->SetEnabled(false);
  EXPECT_THAT(ColorAt({}), LooksLike(kRed));
}

TEST_F(Drawing, FlipsAndHalfTurnsMirrorAboutThePivot) {
  const auto square = AddSquare(kRed);
  // With the pivot on its left edge the square covers x from 0 to 1. The half turn takes it to -1
  // to 0, and the flip brings it back.
  square->sprite = square->sprite.WithPivot({0, 0.5f});
  EXPECT_THAT(ColorAt({0.5f, 0}), LooksLike(kRed));
  square->object.SetEuler({0, 180, 0});
  EXPECT_THAT(ColorAt({-0.5f, 0}), LooksLike(kRed));
  EXPECT_THAT(ColorAt({0.5f, 0}), LooksLike(Color::Black()));
  square->flipX = true;
  EXPECT_THAT(ColorAt({0.5f, 0}), LooksLike(kRed));
  EXPECT_NEAR(square->Bounds().max.x, 1, 1e-4);
}

TEST_F(Drawing, BlendsAddsAndSharesMaterials) {
  AddSquare(kRed);
  const auto top = AddSquare(kBlue.WithAlpha(0.5f), 1);
  EXPECT_THAT(ColorAt({}), LooksLike(Color{0.5f, 0, 0.5f}));
  top->additive = true;
  EXPECT_THAT(ColorAt({}), LooksLike(Color{1, 0, 0.5f}));
  const Material shared = Material::Create();
  top->material = shared;
  // Changed after the material was handed over: the renderer must use the shared material itself,
  // not a copy of its colour.
  shared.SetColor(Color::Clear());
  EXPECT_THAT(ColorAt({}), LooksLike(kRed));
}

TEST_F(Drawing, NightTintsSceneryAndActorsButNotTheSky) {
  const Material sky = Material::Create("Gradient");
  sky.SetColor("_Color", kRed);
  sky.SetColor("_Color2", kBlue);
  AddGradient({}, sky, {8, 4}, -1);
  const Object boat = Object::Create("Boat");
  // The tint is set while the boat still has no squares, and must reach those added later. The
  // second one opts out for itself.
  SetNightTint(boat, NightTint::Actor);
  AddSquare(Color::White(), 0, {}, {-2, 0});
  AddSquare(Color::White(), 0, boat);
  AddSquare(Color::White(), 0, boat, {2, 0})->night = NightTint::None;
  Night::amount = 1;

  EXPECT_THAT(ColorAt({-2, 0}), LooksLike(Color{0.74f, 0.72f, 0.92f}));
  EXPECT_THAT(ColorAt({0, 0}), LooksLike(Color{0.95f, 0.93f, 0.99f}));
  EXPECT_THAT(ColorAt({2, 0}), LooksLike(Color::White()));
  // The gradient is 4 high and centred, so y = 1 is three quarters of the way up: a quarter red,
  // three quarters blue, with no tint of night.
  EXPECT_THAT(ColorAt({0, 1}), LooksLike(Color{0.25f, 0, 0.75f}));
}

TEST_F(Drawing, LinesKeepTheirWidthRoundCornersAndRepeatedPoints) {
  // The object stands at (50, 50), yet the line is expected round the origin: its points are world
  // positions.
  const auto line = Object::Create("Line", {50, 50}).Add<LineRenderer>();
  // The repeated point makes a stretch of no length, which has no direction of its own to take the
  // width from.
  line->points = {{-2, 0}, {0, 0}, {0, 0}, {0, 2}};
  line->SetWidth(0.4f);
  line->SetColor(kRed);
  for (const Sprite& picture : {Sprite(), Sprite::Square()}) {
    line->sprite = picture;
    // Half the width is 0.2, so 0.17 from the middle is inside and 0.23 is outside. The point
    // beyond the bend is about 0.21 away from it, so a corner rounded off at 0.2 would miss it.
    for (const Vec2& inside : {Vec2(-1, 0.17f), Vec2(0.17f, 1), Vec2(0.15f, -0.15f)}) {
      EXPECT_THAT(ColorAt(inside), LooksLike(kRed));
    }
    EXPECT_THAT(ColorAt({-1, 0.23f}), LooksLike(Color::Black()));
  }
}

TEST_F(Drawing, AMeshShowsItsMaterialsTextureAsLastApplied) {
  const Texture texture = Texture::Create(100, 100);
  texture.SetPixels(0, 0, 100, 50, std::vector(5000, Color32::From(kRed)));
  const auto quad = Object::Create("Quad").Add<MeshRenderer>();
  // Texture coordinates equal positions, so a point of the quad shows the same fraction of the
  // texture: red in the lower half, still empty in the upper.
  quad->mesh.vertices = quad->mesh.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  quad->mesh.triangles = {0, 1, 2, 0, 2, 3};
  quad->material = Material(Shader{.name = "Paint", .textureProperty = "_PaintTex"});
  quad->material.SetTexture("_PaintTex", texture);
  EXPECT_THAT(ColorAt({0.5f, 0.25f}), LooksLike(kRed));
  EXPECT_THAT(ColorAt({0.5f, 0.75f}), LooksLike(Color::Black()));

  texture.SetPixels(std::vector(10000, Color32::From(kGreen.WithAlpha(0.5f))));
  // The texture has been drawn before, so the new pixels must replace the ones already shown.
  texture.Apply();
  EXPECT_THAT(ColorAt({0.5f, 0.75f}), LooksLike(Color{0, 0.5f, 0}));
}

TEST_F(Drawing, OverlaysCoverTheWorldButStayOutOfPhotographs) {
  Object::Create("Curtain", {99, 99}).Add<Curtain>()->sortingOrder = -5;
  AddSquare(kRed, 5);
  AddSquare(kBlue, 5, {}, {5, 0});
  EXPECT_THAT(ColorAt({-0.25f, -0.25f}), LooksLike(kGreen));
  EXPECT_THAT(ColorAt({-0.25f, 0.25f}), LooksLike(kRed));

  // Six units over 60 pixels make 10 pixels a unit, and the view becomes 12 units wide. Pixel (58,
  // 28) is (-0.2, -0.2), where the screen shows the curtain; pixel 110 is x = 5, which lies
  // outside the screen's own view.
  const Texture wide = camera->RenderToTexture(120, 60);
  EXPECT_EQ(wide.GetPixel(58, 28), Color32::From(kRed));
  EXPECT_EQ(wide.GetPixel(110, 30), Color32::From(kBlue));
  EXPECT_EQ(wide.GetPixel(5, 5), Color32::From(Color::Black()));
}

TEST_F(Drawing, VisibilityIsReportedWithoutDrawing) {
  // The left edge is at 4.1, just past the view's edge at 4; moving the camera by 0.2 brings it
  // in.
  const auto square = AddSquare(kRed, 0, {}, {4.6f, 0});
  const auto lookout = square->object.Add<Lookout>();
  stage.Frames();
  EXPECT_EQ(lookout->heard, "");
  camera->object.SetPosition(Vec2(0.2f, 0));
  stage.Frames(2);
  EXPECT_EQ(lookout->heard, "+");
  // Leaves out layer 0.
  camera->cullingMask = ~1u;
  stage.Frames(2);
  EXPECT_EQ(lookout->heard, "+-");
  EXPECT_EQ(Graphics::Stats().atlasPages, 0);
}

TEST_F(Drawing, CountsOnlyThePixelsOnTheScreenAndBatchesUnlikePictures) {
  AddSquare(kRed)->object.SetLocalScale(100.f);
  AddSquare(kRed, 0, {}, {4, 0})->object.SetLocalScale(8.f);
  stage.Frames();
  Graphics::DrawFrame();
  // The first square fills the screen once. The second spans x from 0 to 8, of which the screen
  // shows 0 to 4: another half.
  EXPECT_NEAR(Graphics::Overdraw(), 1.5f, 0.01f);
  MakeRig({}, "heroes/panda");
  Graphics::Screenshot();
  EXPECT_EQ(Graphics::Stats().drawCalls, 1);
}

TEST_F(Drawing, WhatAnOpaquePictureHidesIsLeftOutAndThePictureStaysTheSame) {
  const Material sky(Shader{.bands = {{"_Low", 0.4f}, {"_High", 0.6f}}});
  sky.SetColor("_Low", kRed);
  sky.SetColor("_High", kGreen);
  AddGradient({}, sky, {20, 20}, 0);
  AddSprite({}, "ports/dino/garage#front", {-1, -2}, 1).SetLocalScale(Vec2(-0.8f, 0.7f));
  const auto card = AddSprite({}, "road/photo_card", {0.5f, 0}, 2).Get<SpriteRenderer>();
  card->object.SetLocalScale(0.4f);
  for (const float angle : {0.f, 5.f, 180.f}) {
    card->object.SetLocalAngle(angle);
    card->color.a = 0.9999f;  // It looks the same, but is not trusted to hide anything.
    const Texture whole = Graphics::Screenshot();
    const float wholeOverdraw = Graphics::Overdraw();
    card->color.a = 1;
    EXPECT_LE(LargestDifference(Graphics::Screenshot(), whole), 4) << angle;
    // Overdraw counts in whole screens, so hiding must save more than 0.15 of a screen at each
    // angle.
    EXPECT_LT(Graphics::Overdraw(), wholeOverdraw - 0.15f) << angle;
  }
}

TEST_F(Drawing, AColourOverTheWholePictureLooksAsItShouldButCostsNoPixels) {
  MakeRig({}, "heroes/panda");
  AddSquare(kRed.WithAlpha(0.3f), 9, {}, {3, 2})->additive = true;
  const auto veil = Object::Create("Veil").Add<Veil>();
  Graphics::Screenshot();
  const float bareOverdraw = Graphics::Overdraw();
  for (const float alpha : {0.4f, 1.f}) {
    veil->color = Color{0.2f, 0.5f, 0.9f, alpha};
    // Neither half covers the whole picture, so this one is painted in the plain way and serves as
    // the measure for the single piece.
    veil->pieces = 2;
    const Texture painted = Graphics::Screenshot();
    veil->pieces = 1;
    EXPECT_LE(LargestDifference(Graphics::Screenshot(), painted), 4) << alpha;
    // A see-through veil adds nothing to the bare count. An opaque one also spares everything
    // beneath it, which leaves 0.
    EXPECT_FLOAT_EQ(Graphics::Overdraw(), alpha < 1 ? bareOverdraw : 0);
  }
}

// Draws a frame, which loads what it shows, then more until one has no physics step and so time to look ahead.
void DrawUntilAQuietFrame(Stage& stage) {
  stage.Frames(1);
  Graphics::DrawFrame();
  // Runs at least once, so a further frame follows the one that did the loading even if that one
  // was quiet itself.
  do {
    stage.Frames(1);
    Graphics::DrawFrame();
  } while (Time::PhysicsStepsThisFrame() > 0);
}

TEST_F(Drawing, APictureAboutToComeIntoViewIsLoadedInAFrameWithTimeToSpare) {
  for (const float x : {-1.f, 1.f}) AddPoster(kRed, 1500, 1500, {x, 0});  // The atlas is at its usual size.
  const Object near = AddPoster(kGreen, 64, 64, {6, 0});                  // Within half a view of the right edge.
  const Object far = AddPoster(kBlue, 64, 64, {20, 0});
  DrawUntilAQuietFrame(stage);
  // The near poster is in the atlas before the camera gets there. The far one is not: from x = 6
  // the view ends at 10 and half a view more at 14, while its left edge is at 19.5.
  for (const auto& [poster, uploads] : {std::pair{near, 0}, {far, 1}}) {
    camera->object.SetPosition(poster.Position2D());
    stage.Frames(1);
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::Stats().uploads, uploads) << poster.Position().x;
    EXPECT_THAT(ColorAt(poster.Position2D()), LooksLike(poster == near ? kGreen : kBlue));
  }
}

TEST_F(Drawing, LookingAheadTakesNoRoomThatRecentFramesNeed) {
  constexpr int kSide = 1500;  // One to a page.
  const Object left = AddPoster(kRed, kSide, kSide, {-10, 0});
  const Object right = AddPoster(kGreen, kSide, kSide, {10, 0});
  for (const Object& poster : {left, right, left, right}) {  // The second page takes the first one's pixels.
    camera->object.SetPosition(poster.Position2D());
    stage.Frames(1);
    Graphics::DrawFrame();
  }
  AddPoster(kBlue, kSide, kSide, {16, 0});  // Coming into view on the right.
  DrawUntilAQuietFrame(stage);

  // The left poster was drawn shortly before, so loading the blue one ahead must not have pushed
  // it out; otherwise going back would upload it again.
  camera->object.SetPosition(left.Position2D());
  stage.Frames(1);
  Graphics::DrawFrame();
  EXPECT_EQ(Graphics::Stats().uploads, 0);
}

TEST_F(Drawing, LookingAheadGivesTheAtlasNoReasonToGrow) {
  AddPoster(kRed, 2000, 1000, {});
  AddPoster(kGreen, 2000, 1000, {6, 0});  // Coming; with it the first page would be full.
  const Object far = AddPoster(kBlue, 2000, 1000, {-30, 0});
  DrawUntilAQuietFrame(stage);
  camera->object.SetPosition(far.Position2D());
  EXPECT_THAT(ColorAt(far.Position2D()), LooksLike(kBlue));
  // Red and blue share the page. Had green been loaded ahead, blue would have found the page full
  // and asked for a second.
  EXPECT_EQ(Graphics::Stats().atlasPages, 1);
}

TEST_F(Drawing, TheAtlasGrowsOnlyWhenOneFrameNeedsIt) {
  constexpr int kSide = 1500;  // One to a page.
  const std::array colors = {kRed, kGreen, kBlue};
  std::vector<Object> posters;
  // Ten units apart in a view 8 wide, so no frame shows two of them.
  for (const Color color : colors) posters.push_back(AddPoster(color, kSide, kSide, {10 * posters.size(), 0}));
  for (const int i : {0, 1, 2, 0}) {
    camera->object.SetPosition(posters[i].Position2D());
    EXPECT_THAT(ColorAt(posters[i].Position2D()), LooksLike(colors[i]));
  }
  EXPECT_EQ(Graphics::Stats().atlasPages, 2);

  // The camera is back at x = 0, so now a single frame shows all three, and pushing one out for
  // another no longer helps.
  for (const int i : {1, 2}) posters[i].SetPosition(Vec2(i, 0));
  for (const int i : {0, 1, 2}) EXPECT_THAT(ColorAt({i, 0}), LooksLike(colors[i]));
  EXPECT_EQ(Graphics::Stats().atlasPages, 3);
}

TEST_F(Drawing, AScatteredAtlasIsPackedAfreshInsteadOfGrowing) {
  // The thick ones push each thin one into the middle of a page, where it blocks a large picture.
  std::vector<Object> thick;
  for (const int x : {-1, 1}) {
    thick.push_back(AddPoster(kBlue, 2040, 1000, {0, 2}));
    AddPoster(kRed, 2040, 100, {x, 0});
    thick.push_back(AddPoster(kBlue, 2040, 920, {0, 2}));
  }
  Graphics::Screenshot();
  // Each page keeps a strip of 100 rows between gaps of about 1000 and 920. Neither gap takes the
  // 1500 rows of the green poster, though there is room enough once the strips are moved.
  for (const Object& poster : thick) poster.DestroyNow();
  AddPoster(kGreen, 2040, 1500, {0, 0});
  for (const int x : {-1, 0, 1}) EXPECT_THAT(ColorAt({x, 0}), LooksLike(x == 0 ? kGreen : kRed));
  EXPECT_EQ(Graphics::Stats().atlasPages, 2);
}

}  // namespace
}  // namespace boats
