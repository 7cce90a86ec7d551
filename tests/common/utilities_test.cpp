/*
 * Holds small helpers to fixed examples: text, colours, logging, random ranges, timers and
 * searches through a tree of objects. The timer and search tests set up a Stage before they create
 * objects, and the log test reads its lines back from a LogWatch.
 */
#include <gmock/gmock.h>

#include <set>

#include "common/misc.h"
#include "common/ndebug.h"
#include "common/range_i.h"
#include "common/scene_object_ex.h"
#include "common/timer.h"
#include "support/log_watch.h"
#include "support/stage.h"

namespace boats {
namespace {

TEST(Misc, CutsAnOperatingSystemsNameBeforeItsSlash) {
  EXPECT_EQ(Misc::CutAtSlash("Android OS 10 / API-29 (a/b)"), "Android OS 10");
  for (const char* whole : {"", "/a", "a/b", "Linux 6.1"}) EXPECT_EQ(Misc::CutAtSlash(whole), whole);
}

TEST(Misc, ReadsAndWritesHexadecimalColours) {
  // The fourth pair, 11, is ignored: alpha comes out as 255, not 17.
  EXPECT_EQ(Misc::HexToColor("0a80Ff11"), (Color32{10, 128, 255, 255}));
  EXPECT_EQ(Misc::ColorToHex({10, 128, 255, 3}), "0A80FF");
  for (const char* bad : {"", "12345", "12345g", "#123456"}) EXPECT_THROW(Misc::HexToColor(bad), std::invalid_argument);
}

TEST(Misc, NamesANumberOfDays) {
  EXPECT_EQ(Misc::GetDaysString(1, 0), "1 day");
  EXPECT_EQ(Misc::GetDaysString(3, 0), "3 days");
  EXPECT_EQ(Misc::GetDaysString(21, 40), "<size=40>21</size> days");
}

TEST(NDebug, WritesALinePerArgumentOnlyInDebugMode) {
  const LogWatch log;
  NDebug::LogError("hidden");
  NDebug::debugMode = true;
  NDebug::LogError("a", nullptr, 3, std::string("{}"));
  // The flag is shared by the whole process, so left on it would reach later tests.
  NDebug::debugMode = false;
  // The null argument adds no line, and braces are printed as they stand.
  EXPECT_THAT(log.Errors(), testing::ElementsAre("a\n3\n{}\n"));
}

TEST(RangeI, DrawsBothEnds) {
  std::set<int> drawn;
  for (int i = 0; i < 100; ++i) drawn.insert(RangeI::FromLength(3, 2).GetValue());
  EXPECT_THAT(drawn, testing::ElementsAre(3, 4, 5));
}

TEST(Timer, ThePlayTimerPausesWhileTheSceneTimerRunsOn) {
  Stage stage;
  const auto timer = Object::Create("Timer").Add<Timer>();
  timer->beginOnStart = true;
  stage.Wait(59.9f);
  timer->PauseTimer();
  stage.Wait(65.8f);
  // Fractions are cut, not rounded: 59.9 seconds show as 00:59, and 59.9 + 65.8 = 125.7 as 02:05.
  EXPECT_EQ(timer->GetTimerValue(), "00:59");
  EXPECT_EQ(timer->GetTimeOnScene(), "02:05");
}

TEST(SceneObjectEx, SearchesDepthFirstAndAcceptsAMissingObject) {
  using namespace SceneObjectEx;
  const Stage stage;
  const Object root = Object::Create("Root");
  const Object deep = root.AddChild("Hidden").AddChild("Leaf");
  const Object shallow = root.AddChild("Leaf");
  const auto hiddenTimer = deep.Add<Timer>();
  const auto shownTimer = shallow.Add<Timer>();
  deep.Parent().SetActive(false);

  EXPECT_EQ(FindChild(root, "Leaf"), shallow);
  // The true makes the match ignore case, without which LEAF finds nothing. Hidden is searched to
  // its end before its sibling Leaf, though it is inactive.
  EXPECT_EQ(FindRecursive(root, "LEAF", true), deep);
  EXPECT_FALSE(FindRecursive(root, "LEAF"));
  EXPECT_EQ(FindRecursive<Timer>(root), hiddenTimer);
  EXPECT_EQ(FindRecursive<Timer>(root, Include::ActiveOnly), shownTimer);
  // Tip has no timer itself, so the search climbs to its parent.
  EXPECT_EQ(GetComponentInHeirarchy<Timer>(shallow.AddChild("Tip")), shownTimer);
  EXPECT_FALSE(FindRecursive<Timer>({}, "Leaf"));
  EXPECT_FALSE(LastChild({}));
}

}  // namespace
}  // namespace boats
