/*
 * Checks the arithmetic under the painting on plain pixel data, without a stage: blending by
 * alpha, spacing stamps along a line, and turning and scaling pictures. Reds and RedsOf reduce a
 * picture to its red values, so that expected results stay short lists.
 */
#include <gtest/gtest.h>

#include "paint/stamping.h"

namespace paint {
namespace {

// Only red varies.
PixelsData Reds(int width, int height, std::vector<std::uint8_t> reds) {
  PixelsData data(width, height);
  for (size_t i = 0; i < reds.size(); ++i) data.Pixels[i * kBytesPerPixel] = reds[i];
  return data;
}

std::vector<int> RedsOf(const PixelsData& data) {
  std::vector<int> reds;
  for (size_t i = 0; i < data.Pixels.size(); i += kBytesPerPixel) reds.push_back(data.Pixels[i]);
  return reds;
}

TEST(Blend, TruncatesAndCoversFromAnAlphaOf250) {
  struct Case {
    std::uint8_t old;
    int target, alpha, expected;
  };
  // The expected values follow old + (target - old) * alpha / 250, cut to a whole number: from 0
  // to 255 at 125 is 127.5, so 127. From 250 on, the target is taken as it is.
  for (const Case test : {Case{100, 200, 1, 100},
                          {100, 0, 1, 99},
                          {0, 255, 125, 127},
                          {255, 0, 125, 127},
                          {0, 255, 249, 253},
                          {0, 255, 250, 255},
                          {7, 201, 255, 201}}) {
    // The fourth byte is the pixel's alpha, which must stay at 77.
    std::uint8_t pixel[] = {test.old, test.old, test.old, 77};
    Blend(pixel, test.target, test.target, test.target, test.alpha);
    EXPECT_EQ(std::vector<int>(pixel, pixel + 4), (std::vector{test.expected, test.expected, test.expected, 77}))
        << test.target << " at " << test.alpha;
  }
}

TEST(WalkLine, StampsAfterEachGapAndNeverAtOnce) {
  using Places = std::vector<std::pair<int, int>>;
  const auto stamps = [](glm::ivec2 from, glm::ivec2 to, int gap) {
    Places places;
    WalkLine(from, to, gap, [&](int x, int y) { places.emplace_back(x, y); });
    return places;
  };
  // The gap counts the pixels passed over before each stamp: 0 and 1, then 3 and 4, then 6 and 7.
  // Pixel 9 is left over.
  EXPECT_EQ(stamps({0, 0}, {9, 0}, 2), (Places{{2, 0}, {5, 0}, {8, 0}}));
  EXPECT_EQ(stamps({4, 4}, {4, 4}, 1), Places{});
  EXPECT_EQ(stamps({4, 4}, {4, 4}, 0), (Places{{4, 4}}));
  // The line is steeper than it is wide, so it takes one pixel for each row.
  EXPECT_EQ(stamps({0, 0}, {-2, 5}, 0), (Places{{0, 0}, {0, 1}, {-1, 2}, {-1, 3}, {-2, 4}, {-2, 5}}));
}

TEST(RotatePixels, SamplesBetweenPixelsAboutTheCentre) {
  const PixelsData source = Reds(3, 3, {0, 10, 20, 40, 50, 60, 100, 110, 123});
  const PixelsData upright = RotatePixels(source, 0);
  EXPECT_EQ(upright.Width, 2);
  // Even upright, each result is the mean of four neighbours, which costs a row and a column: (0 +
  // 10 + 40 + 50) / 4 = 25, and 85.75 is cut to 85.
  EXPECT_EQ(RedsOf(upright), (std::vector{25, 35, 75, 85}));

  // Worked by hand from a cosine of 0.8 and a sine of 0.6; the first pixel lies off the source.
  const PixelsData turned = RotatePixels(source, std::atan2(3.f, 4.f));
  EXPECT_EQ(turned.Width, 3);
  EXPECT_EQ(turned.Height, 3);
  const std::vector<int> reds = RedsOf(turned);
  EXPECT_EQ(reds[0], 0);
  EXPECT_NEAR(reds[1], 26, 1);
  EXPECT_NEAR(reds[4], 72, 1);
}

TEST(ScalePixels, RoundsUpAndShrinksToNothingSafely) {
  const PixelsData row = Reds(5, 1, {1, 2, 3, 4, 5});
  EXPECT_EQ(RedsOf(ScalePixels(row, 0.5f)), (std::vector{1, 3, 5}));
  EXPECT_EQ(RedsOf(ScalePixels(row, 0.7f)), (std::vector{1, 3, 4, 5}));
  // Turning a picture one pixel high or wide leaves no pixels, and the result must still be fit to
  // scale.
  for (const PixelsData& nothing : {ScalePixels(row, 0), ScalePixels(row, -2), RotatePixels(Reds(1, 1, {9}), 1),
                                    ScalePixels(RotatePixels(row, 0), 1), RotatePixels({}, 1)}) {
    EXPECT_TRUE(nothing.Pixels.empty());
  }
}

}  // namespace
}  // namespace paint
