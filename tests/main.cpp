#include <gmock/gmock.h>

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
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
  return RUN_ALL_TESTS();
}
