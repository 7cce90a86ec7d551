/*
 * Lists addresses that IsWebAddress must accept or refuse: http and https pass, other schemes,
 * spaces, control characters and bytes beyond ASCII do not.
 */
#include <gtest/gtest.h>

#include "shell/parents/banner_list.h"

namespace boats {
namespace {

TEST(BannerList, OnlyAPlainWebAddressIsFetchedOrOpened) {
  // An escaped line break, %0A, is three plain characters and passes, while a real one is refused.
  const std::pair<const char*, bool> cases[] = {
      {"https://maker.example/ships", true},
      {"HTTP://maker.example/ships.png", true},
      {"https://maker.example/%0Afile:///etc/passwd", true},
      {"https://maker.example/\nfile:///etc/passwd", false},
      {"https://maker.example/a b", false},
      {"https://maker.example/\r", false},
      {"https://maker.example/\t", false},
      {"https://maker.example/\x7f", false},
      {"https://maker.example/\xc3\xa9", false},
      {"file:///etc/passwd", false},
      {"javascript://alert(1)", false},
      {"/ships.png", false},
  };
  for (const auto& [address, isWebAddress] : cases) EXPECT_EQ(IsWebAddress(address), isWebAddress) << address;
}

}  // namespace
}  // namespace boats
