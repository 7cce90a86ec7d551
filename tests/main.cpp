#include <gmock/gmock.h>

#include <cstdlib>

#include "support/log_watch.h"

namespace {

class FailOnLoggedErrors : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { _watch.emplace(); }
  void OnTestEnd(const testing::TestInfo&) override {
    if (!_watch->Errors().empty()) {
      ADD_FAILURE() << _watch->Errors().size() << " logged errors, the first: " << _watch->Errors().front();
    }
    _watch.reset();
  }

  std::optional<boats::LogWatch> _watch;
};

}  // namespace

int main(int argc, char** argv) {
  // The sound library's mixes need no device, and its clients of sound servers keep state of their own outside the
  // tests' folders: the tester's server, or a lock that a killed client left, must neither change nor hold up a test.
  // A test that wants a server names it.
  setenv("ALSOFT_DRIVERS", "null", 0);
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
  return RUN_ALL_TESTS();
}
