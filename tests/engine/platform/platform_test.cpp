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

// An opener may read an address line by line, or split it at blanks.
TEST(Platform, OpensNoAddressWithABlankOrAControlCharacterUnlessItIsPercentEncoded) {
  std::vector<std::string> offered;
  Platform::urlOpener = [&](const std::string& url) {
    offered.push_back(url);
    return true;
  };
  for (const char* url : {"https://e.org/\nfile:///etc/passwd", "https://e.org/a b", "https://e.org/\tx",
                          "https://e.org/\x7f", "https://e.org/\xc3\xa9", "mailto:a@e.org\r\nbcc:b@e.org",
                          "market://details?id=a\x01", "https://e.org/%0Afile:///etc/passwd%20x"}) {
    Platform::OpenUrl(url);
  }
  Platform::urlOpener = nullptr;
  EXPECT_EQ(offered, std::vector<std::string>({"https://e.org/%0Afile:///etc/passwd%20x"}));
}

}  // namespace
}  // namespace engine
