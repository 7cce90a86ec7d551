/*
 * Starts the game on a stage and moves between its scenes, by touch or directly. The scene steps
 * share `IsIn`, which holds only once the switch has ended and its transition scene is unloaded.
 */
#include "support/player.h"

#include "common/constants_boat.h"
#include "content/game.h"
#include "shell/scenes/scene_transition.h"

namespace boats {

Player::Player(AppConfig config) : Stage(WithGame(std::move(config))) { Frames(); }

bool Player::IsIn(std::string_view scene) const {
  return Scenes::ActiveName() == scene && !SceneTransition::IsSwitching() &&
         !Scenes::IsLoaded(SceneTransition::transitionSceneName);
}

void Player::AwaitScene(std::string_view name) {
  Await(fmt::format("the scene {}", name), [&] { return IsIn(name); });
}

void Player::ReachMainMenu() {
  AwaitScene(ConstantsBoat::mainMenuScene);
  // Consent given earlier leaves nothing to accept.
  if (!FindObject("Consent")) return;
  Wait(0.3f);
  Tap("AcceptButton");
  Await("the consent to go", [] { return !FindObject("Consent"); });
}

void Player::JumpTo(const std::string& scene) {
  // A switch asked for during the start could collide with the game's own.
  Await("the start to be over", [] { return Scenes::ActiveIndex() > 0 && !SceneTransition::IsSwitching(); });
  SceneTransition::Instance()->LoadScene(scene);
  AwaitScene(scene);
}

}  // namespace boats
