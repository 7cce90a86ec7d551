/*
 * Runs each leg of the tour as a test of its own, and expects more than a hundred colours in the
 * picture taken at each stop.
 */
#include "support/tour.h"

#include <gtest/gtest.h>

namespace boats {
namespace {

// Keeps four bits of each channel, so that near shades count as one: 255, 128, 0 becomes 0xF80.
int CountColours(const Texture& picture) {
  std::set<int> colours;
  for (const Color32 pixel : picture.GetPixels()) colours.insert(pixel.r / 16 << 8 | pixel.g / 16 << 4 | pixel.b / 16);
  return static_cast<int>(colours.size());
}

using Tour = testing::TestWithParam<const TourLeg*>;

TEST_P(Tour, ReachesEveryStopAndFindsAPictureThere) {
  GetParam()->Run({}, [](const std::string& stop, Texture picture) { EXPECT_GT(CountColours(picture), 100) << stop; });
}

INSTANTIATE_TEST_SUITE_P(Legs, Tour, testing::ValuesIn(TourLeg::All()),
                         [](const auto& leg) { return leg.param->name; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Tour);

}  // namespace
}  // namespace boats
