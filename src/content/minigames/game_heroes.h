#pragma once

#include <functional>

#include "content/heroes/heroes.h"
#include "minigames/mini_game_hero.h"

namespace boats {

// How a game wants its hero figures (see MakeHeroFigure).
struct GameHeroLook {
  int order = 0;
  // The game's own states, made with AddActs and AddSignsOfLife (hero_states.h). Without any, HeroStates().
  std::shared_ptr<const StateMachine> states;
  // Adds what the figure holds or needs, before it wakes.
  std::function<void(Object figure, const HeroDesign& design)> dress;
};

// One entry for each garage: `seat.Add<CraneHero>()->_heroDatum = GameHeroes({.order = -35});`
std::vector<MiniGameHero::HeroDatum> GameHeroes(const GameHeroLook& look);

// The game's hero stands in for the ride's while the island is open.
void SwapHeroesWhileOpen(Object island, Handle<MiniGameHero> hero);

}  // namespace boats
