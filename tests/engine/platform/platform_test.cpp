#include "engine/platform/platform.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Platform, OpensOnlyWebMailAndStoreAddresses) {
  std::vector<std::string> opened;
  Platform::urlOpener = [&](const std::string& url) { opened.push_back(url); };
  for (const char* url :
       {"HTTPS://example.org", "file:///etc/passwd", "mailto:a@example.org", "--help", "/bin/sh", ""}) {
    Platform::OpenUrl(url);
  }
  Platform::urlOpener = nullptr;
  EXPECT_EQ(opened, std::vector<std::string>({"HTTPS://example.org", "mailto:a@example.org"}));
}

}  // namespace
}  // namespace engine
