/*
 * Checks how MiniGameHero picks a figure by the ride's garage type and swaps it with the ride's
 * own hero. Initialize makes the figure, EnableHero then shows it and hides the ride's hero, and
 * destroying the seat brings that hero back.
 */
#include "minigames/mini_game_hero.h"

#include <gtest/gtest.h>

#include "content/heroes/heroes.h"
#include "ride/boat_data.h"
#include "ride/hero/hero.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

TEST(MiniGameHero, TheFirstMatchOrElseTheFirstEntryStandsInForTheRidesHero) {
  Player player;
  StartRide(player);
  const GarageNameEnum chosen = BoatData::instance->garageType;
  const auto entry = [&](std::string name, GarageNameEnum garage) {
    return MiniGameHero::HeroDatum{{std::move(name), [chosen] { return MakeHeroFigure(chosen, {}, 0); }}, garage};
  };
  const auto stranger = entry("Stranger", GarageNameEnum::None);
  // In the first case two entries match and the earlier one wins. In the second none matches, so
  // entry 0 is used although its garage is None.
  const std::pair<std::vector<MiniGameHero::HeroDatum>, std::string> cases[] = {
      {{stranger, entry("Early", chosen), entry("Late", chosen)}, "Early(Clone)"},
      {{stranger, entry("Other", GarageNameEnum::None)}, "Stranger(Clone)"},
  };
  for (const auto& [heroes, expected] : cases) {
    const auto seat = Object::Create("Seat").Add<MiniGameHero>();
    seat->_heroDatum = heroes;
    seat->EnableHero();
    EXPECT_TRUE(Hero::instance->object.ActiveSelf()) << "there is no figure yet";
    seat->Initialize();
    player.Frames();
    EXPECT_EQ(seat->object.ChildCount(), 1);
    EXPECT_EQ(seat->hero.Name(), expected);

    seat->EnableHero();
    EXPECT_TRUE(seat->hero.ActiveSelf());
    EXPECT_FALSE(Hero::instance->object.ActiveSelf());
    seat->object.DestroyNow();
    EXPECT_TRUE(Hero::instance->object.ActiveSelf());
  }
}

}  // namespace
}  // namespace boats
