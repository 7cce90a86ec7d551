#include <gmock/gmock.h>

#include "engine/platform/platform.h"
#include "persistence/user_preferences.h"
#include "support/disk_calls.h"
#include "support/parent_steps.h"

namespace boats {
namespace {

// A banner's picture can be fetched again, so a save of it makes no one wait for the disk, unlike a store.
TEST(BannerSaving, APictureIsKeptWithoutWaitingForTheDisk) {
  Maker maker;
  maker.server.Answer("/ships.png", {.body = PngOf("popups/goodbye")});
  maker.OfferBanners({{"/ships.png", "https://maker.example/ships"}});
  Player player;
  UserPreferences::Instance()->SetSession(2);
  const DiskCalls calls;
  player.ReachMainMenu();
  AwaitNetwork(player, "the banner", [] { return bool(FindObject("Banner")); });
  ASSERT_TRUE(std::filesystem::exists(Platform::persistentDataPath / "banner_0.png"));
  UserPreferences::Instance()->SetRateShowCount(1);
  EXPECT_THAT(calls.Naming("banner_0.png"), testing::Each(testing::StartsWith("rename ")));
  EXPECT_THAT(calls.Naming("prefs-user-prefs.txt"), testing::Contains(testing::StartsWith("fdatasync ")))
      << "a store still waits";
}

}  // namespace
}  // namespace boats
