/*
 * Sails to the finish again and again to check when the sticker chest appears, that its sticker is
 * counted once however often it is tapped, and that the photograph waits for it.
 */
#include <gtest/gtest.h>

#include "persistence/user_preferences.h"
#include "shell/camera/photograph.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

int Earned() { return UserPreferences::Instance()->EarnedStickersAmout(); }

void CrossFinish(Player& player) {
  AwaitLaunch(player);
  PutBoatAt(player, 925);
  SailToFinish(player);
}

TEST(StickerChest, ComesAtTheFirstFinishAndThenAtEveryFourth) {
  Player player;
  JumpToRide(player);
  UserPreferences::Instance()->SetEarnedStickersAmout(-7);  // A damaged count is as good as none.
  // The count after each finish: the first and the fifth bring a sticker, the three between them
  // none.
  for (const int earned : {1, 1, 1, 1, 2}) {
    CrossFinish(player);
    // The chest stands before its sticker is counted, so it is due just when the stored count is
    // still behind.
    EXPECT_EQ(bool(FindObject("StickerChest")), earned > Earned());
    AwaitNextRoad(player);
    EXPECT_EQ(Earned(), earned);
  }
}

TEST(StickerChest, TapsHurryItButGiveOneSticker) {
  Player player;
  JumpToRide(player);
  CrossFinish(player);
  player.Wait(6.5f);
  EXPECT_EQ(Earned(), 0);
  const Spot chest = Spot::InWorld(FindObject("StickerChest").Position2D() + Vec2(0, 1));
  for (int i = 0; i < 3; ++i) player.Tap(chest);
  player.Wait(2.2f);
  player.Tap("StickerPoint");
  EXPECT_FALSE(Photograph::instance->_photo.ActiveSelf());
  EXPECT_TRUE(player.WaitUntil([] { return Photograph::instance->_photo.ActiveSelf(); }, 3));
  AwaitNextRoad(player);
  EXPECT_EQ(Earned(), 1);
}

}  // namespace
}  // namespace boats
