#include "engine/platform/platform.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Platform, OpensOnlyWebMailAndStoreAddressesAndTellsWhichWereTaken) {
  std::vector<std::string> offered;
  std::vector<std::string> taken;
  Platform::urlOpener = [&](const std::string& url) {
    offered.push_back(url);
    return !url.starts_with("mailto:");
  };
  for (const char* url :
       {"HTTPS://example.org", "file:///etc/passwd", "mailto:a@example.org", "--help", "/bin/sh", ""}) {
    if (Platform::OpenUrl(url)) taken.push_back(url);
  }
  Platform::urlOpener = nullptr;
  EXPECT_EQ(offered, std::vector<std::string>({"HTTPS://example.org", "mailto:a@example.org"}));
  EXPECT_EQ(taken, std::vector<std::string>({"HTTPS://example.org"}));
}

}  // namespace
}  // namespace engine
