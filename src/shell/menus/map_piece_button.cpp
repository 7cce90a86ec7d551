/*
 * Turns a tap on a port into the start of a ride, passing the choice on through shared state that
 * is written before the scene is loaded.
 */
#include "shell/menus/map_piece_button.h"

#include "analytics/analytics_manager.h"
#include "engine/input/input.h"
#include "persistence/user_preferences.h"
#include "ride/boat_data.h"
#include "ride/port_data.h"
#include "shell/scenes/scene_transition.h"
#include "shell/sound/sound.h"

namespace boats {

void MapPieceButton::OnCreate() {
  _currentMaterial = object.Get<Renderer>();
  // Kept before any highlight, since leaving the button restores this colour.
  _startColor = _currentMaterial->color;
  _sound = object.Get<Sound>();
  // This is set on the input as a whole, not for this button alone.
  Input::SetMultiTouchEnabled(false);
}

void MapPieceButton::OnPointerClick(const PointerEvent&) {
  if (_sound) _sound->PlaySound();
  const std::string portName = ToString(_portToLoad);
  BoatData::instance->fromMiniGame = false;
  AnalyticsManager::Send("map_tapon_location", {{"locationName", portName}});
  UserPreferences::Instance()->TutorialSendEvent("tut_Map_tapon_location", {{"locationname", portName}});
  PortData::isFromMap = true;
  // The port goes both to the ride's static data and to the preferences; keep the two alike.
  PortData::portToLoad = portName;
  UserPreferences::Instance()->currentPort = portName;
  SceneTransition::Instance()->LoadScene(ConstantsBoat::boatScene, 0);
}

}  // namespace boats
