/*
 * Maps an event's parameter to the generic column that holds it on the server. MoveParamsToColumns
 * in the analytics client asks once for each parameter just before a record is first sent, and
 * renames the parameter to the answer. Names that start with "iad-" follow a fixed rule, and all
 * others are looked up in one constant table. An empty answer is normal: the client then keeps the
 * parameter under its own name.
 */
#include "analytics/constants_analytic.h"

namespace boats::ConstantsAnalytic {
namespace {

// One row of the mapping. The views point at string literals, which live as long as the program,
// so a name from here can be returned and kept without copying.
struct Column {
  std::string_view event;
  // Means something only together with the event: "game_type" goes to param_str_0 for
  // "start_game", to param_str_7 for "scene_completed" and to param_str_8 for "content_download".
  std::string_view parameter;
  std::string_view name;
};

// A column is shared between events, so its value can be read only with the event's name beside
// it: param_str_0 is the game type of "start_game" but the scene of "scene_completed". Within one
// event no column appears twice; if two parameters shared one, the client would write the second
// value over the first. The spelling must be the sender's to the letter, and it varies between
// rows: "app_pause" has "Scene" where "quit_app" has "scene".
constexpr Column kColumns[] = {
    {"start_game", "game_type", "param_str_0"},
    {"scene_completed", "scene", "param_str_0"},
    {"scene_completed", "game_type", "param_str_7"},
    {"autorization_complete", "userName", "param_str_0"},
    {"content_download", "game_type", "param_str_8"},
    {"content_download", "load_status", "param_str_7"},
    {"tapon_ads", "name", "param_str_0"},
    {"Start_Version", "version", "param_str_0"},
    {"Current_Version", "version", "param_str_0"},
    {"Current_Version", "min_version", "param_str_1"},
    {"start_session", "session_number", "param_int_0"},
    {"paintTool_click", "name", "param_str_0"},
    {"paintTool_click", "garage", "param_str_8"},
    {"Tap_on_garage_button", "city", "param_str_0"},
    {"Tap_on_garage_button", "garage", "param_str_8"},
    {"tapon_garage_button_onroad", "map", "param_str_0"},
    {"tapon_garage_button_onroad", "garage", "param_str_8"},
    {"tapon_arrow_button_outdoor", "arrow", "param_str_0"},
    {"tapon_arrow_button_outdoor", "targetGarage", "param_str_7"},
    {"road_progress", "map", "param_str_0"},
    {"road_progress", "part", "param_int_0"},
    {"garage_painting_paint", "name", "param_str_0"},
    {"garage_painting_complete", "garage", "param_str_8"},
    {"garage_sticker_complete", "garage", "param_str_8"},
    {"garage_wheel_complete", "garage", "param_str_8"},
    {"garage_upgrade_complete", "garage", "param_str_8"},
    {"city_completeroad", "locationName", "param_str_0"},
    {"city_completeroad", "boat", "param_str_1"},
    {"city_completefinal", "locationName", "param_str_0"},
    {"city_completefinal", "boat", "param_str_1"},
    {"map_tapon_location", "locationName", "param_str_0"},
    {"garage_wheel_pasted", "key", "param_str_0"},
    {"garage_wheel_pasted", "garage", "param_str_8"},
    {"garage_sticker_pasted", "type", "param_str_0"},
    {"garage_sticker_pasted", "name", "param_str_1"},
    {"garage_sticker_pasted", "garage", "param_str_8"},
    {"Garage_upgrade_pasted", "key", "param_str_0"},
    {"Garage_upgrade_pasted", "name", "param_str_1"},
    {"Garage_upgrade_pasted", "garage", "param_str_8"},
    {"garage_wheel_dropped", "key", "param_str_0"},
    {"garage_wheel_dropped", "garage", "param_str_8"},
    {"garage_sticker_dropped", "type", "param_str_0"},
    {"garage_sticker_dropped", "name", "param_str_1"},
    {"garage_sticker_dropped", "garage", "param_str_8"},
    {"garage_upgrade_dropped", "key", "param_str_0"},
    {"garage_upgrade_dropped", "name", "param_str_1"},
    {"garage_upgrade_dropped", "garage", "param_str_8"},
    {"app_pause", "Scene", "param_str_0"},
    {"app_pause", "garage", "param_str_8"},
    {"garage_tapon_carbutton", "garage", "param_str_8"},
    {"garage_tapon_carbutton", "Scene", "param_str_1"},
    {"tapon_home", "scene", "param_str_0"},
    {"garage_painting_afterplace", "after_scene", "param_str_0"},
    {"garage_painting_afterplace", "garage", "param_str_8"},
    {"tapon_game_on_panel", "name", "param_str_0"},
    {"tapon_scroll_panel", "name", "param_str_0"},
    {"rate_popup_like_app", "answers", "param_str_0"},
    {"rate_popup_like_app", "type_rate", "param_str_1"},
    {"rate_single_popup_parent_gate", "variant", "param_str_0"},
    {"tut_start_game", "game_type", "param_str_0"},
    {"tut_game_completed", "scene", "param_str_0"},
    {"tut_game_completed", "game_type", "param_str_1"},
    {"app_install", "Screen.width", "param_int_0"},
    {"app_install", "Screen.height", "param_int_1"},
    {"app_install", "systemMemorySize", "param_int_2"},
    {"app_install", "graphicsDeviceName", "param_str_0"},
    {"app_install", "graphicsMemorySize", "param_int_3"},
    {"app_install", "deviceModel", "param_str_1"},
    {"app_install", "operatingSystem", "param_str_2"},
    {"cohort", "cohort_day", "param_int_0"},
    {"cohort", "cohort_month", "param_int_1"},
    {"cohort", "cohort_week", "param_int_2"},
    {"Exception", "timestamp", "param_time_0"},
    {"Exception", "platform", "param_str_0"},
    {"Exception", "version", "param_str_1"},
    {"Exception", "type", "param_str_2"},
    {"Exception", "Stack", "param_str_3"},
    {"Exception", "Message", "param_str_4"},
    {"Exception", "Device_Model", "param_str_5"},
    {"quit_app", "scene", "param_str_0"},
    {"quit_app", "garage", "param_str_8"},
    {"tapon_ads_parentgatetrue", "scene", "param_str_0"},
    {"tapon_ads_parentgatetrue", "garage", "param_str_8"},
    {"tapon_Island", "name", "param_str_0"},
    {"minigame_start", "game", "param_str_0"},
    {"minigame_start", "boat", "param_str_1"},
    {"minigame_start", "garage", "param_str_8"},
    {"minigame_start", "locationName", "param_str_2"},
    {"minigame_complete", "game", "param_str_0"},
    {"minigame_complete", "boat", "param_str_1"},
    {"minigame_complete", "garage", "param_str_8"},
    {"minigame_complete", "locationName", "param_str_2"},
    {"outdoor_taponboat", "type", "param_str_0"},
    {"outdoor_taponboat", "garage", "param_str_8"},
    {"IsInstalled_ourApp", "nameApp", "param_str_0"},
    {"IsInstalled_ourApp", "isInstalled", "param_str_1"},
    {"tut_outdoor_taponopenedboat", "boat", "param_str_0"},
    {"tut_outdoor_taponopenedboat", "garage", "param_str_8"},
    {"tut_Map_tapon_location", "locationname", "param_str_0"},
    {"tut_start_road", "boat", "param_str_0"},
    {"tut_City_completeroad", "locationName", "param_str_0"},
    {"tut_City_completeroad", "boat", "param_str_1"},
    {"tut_City_completefinal", "locationName", "param_str_0"},
    {"tut_City_completefinal", "boat", "param_str_1"},
};

}  // namespace

// Both names must match exactly. For example "road_progress" with "part" gives "param_int_0",
// while "road_progress" with "Part" gives an empty view.
std::string_view GetColumnsNameFromEventParams(std::string_view eventName, std::string_view eventParam) {
  // Attributions uses the names it receives as event names, so they can't be listed in the table
  // beforehand. Those with this prefix are recognised by it alone; one without it goes through the
  // table like any other event.
  const bool isAttribution = eventName.starts_with("iad-");
  // Attributions sends its one parameter as "value", which therefore lands in param_str_0. The
  // "index" that the client adds to every event gets the empty answer and keeps its own name.
  if (isAttribution) return eventParam == "value" ? "param_str_0" : "";
  // The first match wins, so a second row for the same event and parameter would have no effect.
  for (const Column& column : kColumns) {
    if (column.event == eventName && column.parameter == eventParam) return column.name;
  }
  return {};
}

}  // namespace boats::ConstantsAnalytic
