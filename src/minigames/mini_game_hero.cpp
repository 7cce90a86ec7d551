/*
 * Makes the figure for the chosen garage and swaps it with the ride's hero, so that one is hidden
 * while the other shows. Without a figure, ShowInGame leaves the ride's hero as it is.
 */
#include "minigames/mini_game_hero.h"

#include "engine/animation/animator.h"
#include "ride/boat_data.h"
#include "ride/hero/hero.h"

namespace boats {

Object MiniGameHero::MakeChosenHero(const std::vector<HeroDatum>& heroes, Object parent) {
  if (heroes.empty()) {
    Log::Error("{} has no heroes to choose from", parent.Name());
    return {};
  }
  // The first match wins, so when two entries name the same garage, the later one goes unused.
  const auto chosen = std::ranges::find(heroes, BoatData::instance->garageType, &HeroDatum::garageType);
  return Instantiate((chosen == heroes.end() ? heroes.front() : *chosen).heroPrefab, parent);
}

void MiniGameHero::Initialize() {
  if (hero) return;
  hero = MakeChosenHero(_heroDatum, object);
  if (!hero) return;
  hero.SetLocalPosition(Vec3(0));
  hero.SetActive(false);
  heroAnimator = hero.Get<Animator>();
  heroAnimator->keepStateOnDisable = true;
}

void MiniGameHero::OnDestroy() {
  if (_isShown && Hero::instance) Hero::instance->object.SetActive(true);
}

void MiniGameHero::ShowInGame(bool shown) {
  if (!hero) return;
  _isShown = shown;
  hero.SetActive(shown);
  if (Hero::instance) Hero::instance->object.SetActive(!shown);
}

}  // namespace boats
