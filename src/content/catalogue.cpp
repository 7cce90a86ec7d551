#include "content/catalogue.h"

#include "common/prelude.h"
#include "content/boats/boats.h"
#include "content/boats/cheering_frog.h"
#include "content/garage/paint_effects.h"
#include "content/heroes/heroes.h"
#include "content/islands/painting_island.h"
#include "content/islands/plain_islands.h"
#include "content/life/life.h"
#include "content/minigames/construction/construction_island.h"
#include "content/minigames/crane/crane_island.h"
#include "content/minigames/fishing/catches.h"
#include "content/minigames/fishing/fishing_island.h"
#include "content/minigames/helicopter_island.h"
#include "content/minigames/penguin_island.h"
#include "content/minigames/pinata_island.h"
#include "content/minigames/trampoline/trampoline_island.h"
#include "content/ports/ports.h"
#include "content/props/props.h"
#include "content/ride/zones.h"
#include "content/sky/weathers.h"
#include "content/toys/sea_friends.h"
#include "content/toys/toys.h"

namespace boats {
namespace {

[[maybe_unused]] void AddAll(std::string_view folder, const std::vector<Template>& templates) {
  for (const Template& recipe : templates) Resources::Add(folder, recipe);
}

}  // namespace

void RegisterTemplates() {
  // One line for each theme.
  AddAll("boats", BoatTemplates());
  AddAll("fans", {CheeringFrog()});
  AddAll("heroes", HeroTemplates());
  AddAll("toys", AllToys());
  AddAll("toys", RubberToys());
  AddAll("fans", SeaFriends());
  AddAll("life", LifeTemplates());
  AddAll("Colvane", PaintParticles());
  AddAll("islands", {PaintingIsland()});
  AddAll("ports", PortTemplates());
  AddAll("islands", PlainIslands());
  AddAll("islands", {CraneIsland(), TrampolineIsland()});
  AddAll("weather", WeatherTemplates());
  AddAll("islands", {FishingIsland(), PinataIsland()});
  AddAll("catches", Catches());
  AddAll("catches", Junk());
  AddAll("islands", {ConstructionIsland(), HelicopterIsland(), PenguinIsland()});
  AddAll("props", AllProps());
  AddAll("zones", ZoneTemplates());
}

}  // namespace boats
