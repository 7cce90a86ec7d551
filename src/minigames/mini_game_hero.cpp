#include "minigames/mini_game_hero.h"

#include "engine/animation/animator.h"
#include "ride/boat_data.h"
#include "ride/hero/hero.h"

namespace boats {

void MiniGameHero::Initialize() {
  if (hero) return;
  if (_heroDatum.empty()) {
    Log::Error("{} has no heroes to choose from", object.Name());
    return;
  }
  const auto chosen = std::ranges::find(_heroDatum, BoatData::instance->garageType, &HeroDatum::garageType);
  hero = Instantiate((chosen == _heroDatum.end() ? _heroDatum.front() : *chosen).heroPrefab, object);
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
