/*
 * Draws named art and hand-made textures on the Studio stage and checks the result by comparing
 * screenshots, sampling single pixels or asking the parts of a rig. A picture drawn whole serves
 * as the measure for the same picture built in other ways. The last test needs no stage and takes
 * a texture through a file and back.
 */
#include "engine/platform/files.h"
#include "studio.h"
#include "support/log_watch.h"

namespace boats {
namespace {

using Art = Studio;

// Counts bytes, not pixels, so one pixel can add up to four. The loop runs over the length of the
// first picture, so the second must be at least as large.
int CountDifferences(const Texture& first, const Texture& second) {
  constexpr int kTolerance = 60;
  const auto a = first.RawData();
  const auto b = second.RawData();
  int count = 0;
  for (size_t i = 0; i < a.size(); ++i) count += std::abs(a[i] - b[i]) > kTolerance;
  return count;
}

TEST_F(Art, ARigAndThePaintersCopyLookLikeTheWholePicture) {
  const Texture empty = Graphics::Screenshot();
  for (const char* name : {"heroes/panda", "boats/tug"}) {
    SCOPED_TRACE(name);
    const auto whole = AddSprite({}, name).Get<SpriteRenderer>();
    const Texture expected = Graphics::Screenshot();
    // Without this, two blank screenshots would pass as alike below.
    ASSERT_GT(CountDifferences(expected, empty), 10000);

    const Rect canvas = whole->sprite.Canvas();
    // The pivot is the place of the canvas's origin as a fraction of its size: a canvas from (-2,
    // -1) to (2, 3) gives (0.5, 0.25).
    whole->sprite = Sprite::Create(Texture::Find(name), whole->sprite.TextureRect(), -canvas.min / canvas.Size());
    EXPECT_LT(CountDifferences(Graphics::Screenshot(), expected), 20);
    // Gone at once, or the next screenshot would show the rig on top of this picture.
    whole->object.DestroyNow();

    const Object rig = MakeRig({}, name);
    EXPECT_LT(CountDifferences(Graphics::Screenshot(), expected), 20);
    rig.DestroyNow();
  }
}

TEST_F(Art, PartsHangOnTheirParentsAtTheirPivots) {
  const Object rig = MakeRig({}, "heroes/panda");
  EXPECT_EQ(rig.Part("pupils").Parent(), rig.Part("eyes-open"));
  EXPECT_EQ(rig.Part("tail").Parent(), rig.Part("body"));
  EXPECT_FALSE(rig.Part("eyes-closed").ActiveSelf());
  EXPECT_GT(rig.Part("hat").Position().y, rig.Part("head").Position().y);
  EXPECT_GT(Sprite::Find("heroes/panda#pupils").Travel(), 0);

  const Object head = rig.Part("head");
  const Vec2 mouth = head.ToWorld(Sprite::Find("heroes/panda#head").Point("mouth"));
  EXPECT_NEAR(Distance(mouth, ArtPoint("heroes/panda", "mouth")), 0, 1e-4);
}

TEST_F(Art, WhatIsMissingLogsAnErrorAndDrawsNothing) {
  const LogWatch watch;
  AddSprite({}, "heroes/nobody");
  AddPart({}, "heroes/panda#wings");
  MakeRig({}, "boats/raft");
  ArtPoint("heroes/panda", "nowhere");
  EXPECT_THAT(ColorAt({}), LooksLike(Color::Black()));
  // One error from each of the four calls above.
  EXPECT_EQ(watch.Errors().size(), 4);
}

TEST_F(Art, TilesRepeatAndTheLastOneIsCut) {
  const Texture stripes = Texture::Create(100, 100);
  stripes.SetPixels(std::vector(10000, Color32::From(kGreen)));
  stripes.SetPixels(0, 0, 50, 100, std::vector(5000, Color32::From(kRed)));
  const auto wall = AddSquare(Color::White());
  // With the pivot on the left edge the wall runs from x = 0 to 2.4, in tiles that start at 0, 1
  // and 2. So 1.75 is in the green half of the second tile, 2.35 in the red half of the third, and
  // 2.45 is past the cut.
  wall->sprite = Sprite::Create(stripes).WithPivot({0, 0.5f});
  wall->drawMode = SpriteDrawMode::Tiled;
  wall->size = {2.4f, 1};
  EXPECT_THAT(ColorAt({1.75f, 0}), LooksLike(kGreen));
  EXPECT_THAT(ColorAt({2.35f, 0}), LooksLike(kRed));
  EXPECT_THAT(ColorAt({2.45f, 0}), LooksLike(Color::Black()));
}

TEST(Textures, SurviveAFileAndRefuseBadInput) {
  const Texture texture = Texture::Create(3, 2);
  texture.SetPixel(2, 0, {10, 20, 30, 40});
  const std::filesystem::path file = testing::TempDir() + "boats_texture_" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(texture.SavePng(file));
  Bytes bytes = ReadWholeFile(file).value();
  std::filesystem::remove(file);

  EXPECT_EQ(Texture::Decode(bytes).GetPixels(), texture.GetPixels());
  // The third pixel of the first row, at four bytes a pixel: byte 11 is its alpha.
  EXPECT_EQ(texture.RawData()[2 * 4 + 3], 40);
  bytes.resize(bytes.size() / 2);
  EXPECT_FALSE(Texture::Decode(bytes));
  // Columns 2 and 3 of a texture that is 3 wide.
  EXPECT_THROW(texture.GetPixels(2, 0, 2, 1), std::out_of_range);
  EXPECT_THROW(texture.LoadRawData(Bytes(5)), std::invalid_argument);
}

}  // namespace
}  // namespace boats
