/*
 * Turns the list of hero designs into figures for a mini-game, and ties the exchange of heroes to
 * an island's opening and closing.
 */
#include "content/minigames/game_heroes.h"

#include "ride/islands/island.h"

namespace boats {

std::vector<MiniGameHero::HeroDatum> GameHeroes(const GameHeroLook& look) {
  std::vector<MiniGameHero::HeroDatum> heroes;
  for (const HeroDesign& design : AllHeroes()) {
    // Captures by value, because the builder runs after this function has returned and `look` may
    // be gone by then.
    const auto build = [design, look] {
      const Object figure = MakeHeroFigure(design.garage, {}, look.order, look.states);
      if (look.dress) look.dress(figure, design);
      return figure;
    };
    heroes.push_back({{std::string(design.name) + "Figure", build}, design.garage});
  }
  return heroes;
}

void SwapHeroesWhileOpen(Object island, Handle<MiniGameHero> hero) {
  const auto events = island.Get<Island>();
  // A seat that sleeps while the island is closed has had no first frame yet.
  events->onOpenComplete.Add(hero, &MiniGameHero::Initialize);
  events->onOpenComplete.Add(hero, &MiniGameHero::EnableHero);
  events->onClose.Add(hero, &MiniGameHero::DisableHero);
}

}  // namespace boats
