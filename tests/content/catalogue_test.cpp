#include <gtest/gtest.h>

#include "support/log_watch.h"
#include "support/showroom.h"

namespace boats {
namespace {

// A picture, part or sound that a recipe names but that does not exist is logged as an error.
TEST(Catalogue, EveryTemplateFindsItsPicturesAndSounds) {
  Showroom showroom;
  for (const std::string& path : Resources::Paths()) {
    const LogWatch watch;
    showroom.Exhibit(Resources::Load(path));
    EXPECT_EQ(watch.Errors(), std::vector<std::string>()) << path;
  }
}

}  // namespace
}  // namespace boats
