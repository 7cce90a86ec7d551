#include <gtest/gtest.h>

#include "common/constants_boat.h"
#include "engine/input/input.h"
#include "shell/scenes/scene_transition.h"
#include "support/player.h"

namespace boats {
namespace {

constexpr float kBurstTapsASecond = 750;  // 300 in 0.4 s.

// As a hand that drums on the sea beside the Play button.
void Drum(Player& player, int taps) {
  const Vec2 sea = Spot::OnScreen({0.66f, 0.3f}).Pixels();
  const int perFrame = static_cast<int>(std::lround(kBurstTapsASecond * Time::kFrame));
  for (int tap = 0; tap < taps; ++tap) {
    Input::ReportFingerDown(0, sea);
    Input::ReportFingerUp(0, sea);
    if ((tap + 1) % perFrame == 0) player.Frames();
  }
}

// From the main menu; the frames from a tap on Play until the game goes to the garage.
int FramesUntilPlayAnswers(Player& player, int tapsBefore) {
  player.Wait(2);
  Drum(player, tapsBefore);
  int frames = 0;
  player.afterFrame = [&] { frames += !SceneTransition::IsSwitching(); };
  player.Tap("PlayButton");
  player.Await(
      "Play to answer", [] { return SceneTransition::IsSwitching(); }, 120);
  player.afterFrame = {};
  player.JumpTo(ConstantsBoat::mainMenuScene);
  return frames;
}

float LongestWait() { return std::chrono::duration<float>(Input::kLongestWait).count(); }

TEST(TapBurst, CostsPlayNoMoreThanTheLongestWait) {
  Player player;
  player.ReachMainMenu();
  const int calm = FramesUntilPlayAnswers(player, 0);
  const int longestWait = static_cast<int>(std::ceil(LongestWait() / Time::kFrame));
  for (const int taps : {300, 2000}) {
    EXPECT_LE(FramesUntilPlayAnswers(player, taps), calm + longestWait) << "after " << taps << " taps";
  }
}

TEST(TapBurst, LeavesTheExitQuestionAnsweredAtOnce) {
  Player player;
  player.ReachMainMenu();
  player.Wait(2);
  Drum(player, 2000);
  player.PressBack();
  player.Wait(0.5f);
  player.Tap("QuitButton");
  EXPECT_TRUE(player.WaitUntil(&App::QuitRequested, LongestWait()));
}

}  // namespace
}  // namespace boats
