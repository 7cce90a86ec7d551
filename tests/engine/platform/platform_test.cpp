/*
 * Checks which addresses Platform::OpenUrl passes to the opener and what it answers. Both tests
 * put a recording function into the static Platform::urlOpener, offer a list of addresses, and
 * compare what arrived. The function captures locals of the test by reference, so it is taken out
 * again before the test ends.
 */
#include "engine/platform/platform.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(Platform, OpensOnlyWebMailAndStoreAddressesAndTellsWhichWereTaken) {
  std::vector<std::string> offered;
  std::vector<std::string> taken;
  Platform::urlOpener = [&](const std::string& url) {
    offered.push_back(url);
    // Turns down mail, so the mailto address shows up as offered but not as taken: OpenUrl passes
    // on the opener's own answer.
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
  std::vector<std::string> warnings;
  const int listener = Log::AddListener([&](LogType type, const std::string& message) {
    if (type == LogType::Warning) warnings.push_back(message);
  });
  Platform::urlOpener = [&](const std::string& url) {
    offered.push_back(url);
    return true;
  };
  for (const char* url : {"https://e.org/\nfile:///etc/passwd", "https://e.org/a b", "https://e.org/\tx",
                          "https://e.org/\x7f", "https://e.org/\xc3\xa9", "mailto:a@e.org\r\nbcc:b@e.org",
                          "market://details?id=a\x01", "https://e.org/%0Afile:///etc/passwd%20x"}) {
    // Seven of the eight are held back with one warning each. The last one carries its line break
    // and blank as %0A and %20, and reaches the opener unchanged.
    Platform::OpenUrl(url);
  }
  Platform::urlOpener = nullptr;
  Log::RemoveListener(listener);
  EXPECT_EQ(offered, std::vector<std::string>({"https://e.org/%0Afile:///etc/passwd%20x"}));
  // Nor does the log take one line of it for a line of its own.
  ASSERT_EQ(warnings.size(), 7u);
  for (const std::string& warning : warnings) EXPECT_EQ(warning.find_first_of("\r\n\t"), std::string::npos) << warning;
}

}  // namespace
}  // namespace engine
