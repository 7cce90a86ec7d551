/*
 * Repeats random draws and shuffles until chance hardly matters, and checks a list merge on one
 * fixed example.
 */
#include <gmock/gmock.h>

#include "common/prelude.h"
#include "common/u_random.h"

namespace boats {
namespace {

TEST(URandom, GivesEveryValueOnceAPassAndNeverTheSameTwiceRunning) {
  URandom bag(1, 3);
  bag.Next();
  EXPECT_EQ(bag.last(), -1);
  // A fresh bag, since the draw above would leave each group of three straddling two passes.
  bag = URandom(1, 3);
  for (int pass = 0; pass < 200; ++pass) {
    std::vector<int> drawn;
    for (int i = 0; i < 3; ++i) {
      drawn.push_back(bag.Next());
      ASSERT_NE(bag.next(), bag.last());
    }
    ASSERT_THAT(drawn, testing::UnorderedElementsAre(1, 2, 3));
  }
  URandom crossed(3, 1);
  EXPECT_EQ(crossed.Next() + crossed.Next(), 2);
}

TEST(ExtendedMethods, MergeKeepsTheFirstListsDuplicatesOnly) {
  EXPECT_THAT(Merge({"a", "a", "b"}, {"b", "c", "c"}), testing::ElementsAre("a", "a", "b", "c"));
}

TEST(ExtendedMethods, ShuffleReachesEveryOrder) {
  std::set<std::string> orders;
  for (int i = 0; i < 200; ++i) {
    std::string letters = "abc";
    orders.insert(Shuffle(letters));
  }
  // Three letters have 3 * 2 * 1 = 6 orders; an even shuffle misses one in 200 tries about once in
  // 10^15 runs.
  EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
}  // namespace boats
