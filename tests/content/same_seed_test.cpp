#include <gmock/gmock.h>

#include "support/ride_steps.h"

namespace boats {
namespace {

void Digest(Object object, std::size_t& digest) {
  const Mat4& pose = object.WorldMatrix();
  const std::string_view poseBytes(reinterpret_cast<const char*>(&pose), sizeof pose);
  for (const std::string_view part : {std::string_view(object.Name()), poseBytes}) {
    digest = digest * 31 + std::hash<std::string_view>{}(part);
  }
  for (const Object child : object.Children()) {
    if (child.ActiveSelf()) Digest(child, digest);
  }
}

// From a first start through the menus and along the road: where everything stood, once a second.
std::string PlayAndDigest() {
  Player player;
  std::size_t digest = 0;
  player.afterFrame = [&] {
    if (Time::FrameCount() % 60 != 0) return;
    for (const Object root : RootObjects()) Digest(root, digest);
  };
  ReachRide(player);
  AwaitLaunch(player);
  SailTo(player, 150, Steering::Drag);
  SailTo(player, 300, Steering::HoldWater);
  return fmt::format("{} frames, digest {:x}, next draw {}.", Time::FrameCount(), digest, Random::Value());
}

TEST(TheGame, PlaysTheSameRunFromTheSameSeed) {
  // In this style the statement runs in a new process, with other addresses, after the test so far has run there too.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string run = PlayAndDigest();
  EXPECT_EXIT((fmt::print(stderr, "{}", run), std::_Exit(0)), testing::ExitedWithCode(0), testing::HasSubstr(run));
}

}  // namespace
}  // namespace boats
