/*
 * Ties an island to a scene: the boat's zone switches an icon on and off, and a click loads the
 * scene. Headquarters separately shows its pieces when a mini-game load starts and hides them when
 * the boats have loaded.
 */
#include "minigames/mini_game.h"

#include "ride/islands/on_object_click.h"
#include "ride/zones/on_boat_detected.h"
#include "shell/scenes/scene_transition.h"

namespace boats {

void MiniGame::OnCreate() {
  _onClick = object.Get<OnObjectClick>();
  onBoatDetected = object.Get<OnBoatDetected>();
}

// Relies on the components that OnCreate found. A second call would add the listeners again.
void MiniGame::Handle() {
  if (miniGameIcon) {
    onBoatDetected->_onBoatEnter.Add(miniGameIcon, &Object::SetActive, true);
    onBoatDetected->_onBoatExit.Add(miniGameIcon, &Object::SetActive, false);
  }
  _onClick->AddClickEvent({this, &MiniGame::LoadMiniGame});
}

void MiniGame::LoadMiniGame() { SceneTransition::Instance()->LoadScene(_sceneToLoad, 0); }

void Headquarters::OnFirstFrame() {
  if (_headquarters.empty()) return SetEnabled(false);
  SceneTransition::onMiniGameLoadStart.AddOnce(this, &Headquarters::EnableHeadquarters);
  SceneTransition::onBoatsLoaded.AddOnce(this, &Headquarters::DisableHeadquarters);
}

void Headquarters::EnableHeadquarters() {
  for (const Object piece : _headquarters) piece.SetActive(true);
}

void Headquarters::DisableHeadquarters() {
  for (const Object piece : _headquarters) {
    if (piece.ActiveInHierarchy()) piece.SetActive(false);
  }
}

}  // namespace boats
