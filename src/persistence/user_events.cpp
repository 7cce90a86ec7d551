// UserPreferences: the one-shot events, the road's progress and the quit event.
#include "analytics/analytics_manager.h"
#include "common/ndebug.h"
#include "engine/scene/scenes.h"
#include "persistence/user_preferences.h"

namespace boats {
namespace {

// Each name is both the event and the flag that SendOnce stores for it, so the tutorial counts as
// complete when all these flags are true.
constexpr const char* kTutorialSteps[] = {"tut_main_menu_tap_button", "tut_outdoor_taponopenedboat",
                                          "tut_Map_tapon_location",   "tut_start_road",
                                          "tut_City_completeroad",    "tut_City_completefinal"};
constexpr int kRoadStartX = 15;
constexpr int kRoadEndX = 940;

// Whole percent of the stretch from 15 to 940, clamped at both ends. At 500 it is 485 * 100 / 925,
// which gives 52. The multiplication must come before the integer division, or nearly every
// position would give 0.
int RoadPercent(float x) {
  if (x >= kRoadEndX) return 100;
  return x >= kRoadStartX ? (static_cast<int>(x) - kRoadStartX) * 100 / (kRoadEndX - kRoadStartX) : 0;
}

bool IsOnRoad() { return Scenes::ActiveName() == ConstantsBoat::boatScene; }

}  // namespace

// The flag is saved before the event goes out, so a run that ends between the two loses the event
// and does not repeat it.
bool UserPreferences::SendOnce(const std::string& flag, const std::string& eventName, const EventParams& eventParams) {
  if (prefs().Get(flag, false)) return false;
  prefs().Set(flag, true);
  AnalyticsManager::Send(eventName, eventParams);
  return true;
}

void UserPreferences::SendTutorialStep(const std::string& flag, const std::string& eventName,
                                       const EventParams& eventParams) {
  // The permission is tested first, so a step reached without it leaves no flag and can still be
  // sent later. Completion is checked just after a step that was new.
  if (!CanTutorialMetrica() || !SendOnce(flag, eventName, eventParams)) return;
  if (std::ranges::all_of(kTutorialSteps, [this](const char* step) { return prefs().Get(step, false); }))
    SetTutComplete(true);
}

void UserPreferences::SetTutComplete(bool value) {
  // A stored true is final here: later calls neither change it nor send the event again.
  if (TutComplete() || !CanTutorialMetrica()) return;
  prefs().Set("tut_complete", value);
  AnalyticsManager::Send("tut_complete");
}

void UserPreferences::TutorialSendEvent(const std::string& eventName, const EventParams& eventParams) {
  SendTutorialStep(eventName, eventName, eventParams);
}

void UserPreferences::Tutorial_Start_Game(const std::string& prefName, const EventParams& eventParams) {
  // The flag carries the suffix but the event name does not, so the same event goes out once for
  // each prefName.
  SendTutorialStep("tut_start_game_" + prefName, "tut_start_game", eventParams);
}

void UserPreferences::Tutorial_Game_Completed(const std::string& prefName, const EventParams& eventParams) {
  SendTutorialStep("tut_game_completed_" + prefName, "tut_game_completed", eventParams);
}

void UserPreferences::Tapon_scroll_panel(const EventParams& eventParams) {
  SendOnce("tapon_scroll_panel", "tapon_scroll_panel", eventParams);
}

void UserPreferences::SendMapProgress() {
  if (!IsOnRoad() || currentBoat.empty()) return;
  const int progress = RoadPercent(map_Progress_positionX);
  // Integer division rounds down to tens: 52 becomes 50, and 100 is reached only at the end of the
  // road.
  const int part = progress / 10 * 10;
  NDebug::Log(fmt::format("map_Progress_positionX: {} progress: {} part: {}", map_Progress_positionX, progress, part));
  AnalyticsManager::Send("road_progress", {{"map", currentPort}, {"part", part}});
  // Without the reset, a second report would repeat this distance even if the boat had not moved
  // since.
  map_Progress_positionX = 0;
}

void UserPreferences::OnQuit() {
  // Saving comes before the events, so the store does not depend on their being sent.
  SaveAndStampTime();
  EventParams params = {{"scene", Scenes::ActiveName()}};
  if (IsOnRoad() && GarageName() != GarageNameEnum::None) {
    params.emplace_back("garage", ToString(GarageName()));
    SendMapProgress();
  }
  AnalyticsManager::Send("quit_app", params);
}

}  // namespace boats
