/*
 * Fills the resource folders with the templates of everything the game can build. Each content
 * module supplies its own list, and this is where those lists get their folder names. Nothing is
 * looked up here, so registration has to run before any code asks for a template by folder and
 * name.
 */
#include "content/catalogue.h"

#include "common/prelude.h"
#include "content/boats/boats.h"
#include "content/garage/paint_effects.h"
#include "content/heroes/heroes.h"
#include "content/islands/painting_island.h"
#include "content/islands/plain_islands.h"
#include "content/islands/scenery_islands.h"
#include "content/life/cheering_frog.h"
#include "content/life/life.h"
#include "content/life/sea_friends.h"
#include "content/minigames/construction/construction_island.h"
#include "content/minigames/crane/crane_island.h"
#include "content/minigames/fishing/catches.h"
#include "content/minigames/fishing/fishing_island.h"
#include "content/minigames/helicopter_island.h"
#include "content/minigames/penguin_island.h"
#include "content/minigames/pinata_island.h"
#include "content/minigames/trampoline/trampoline_island.h"
#include "content/parts/templates.h"
#include "content/ports/ports.h"
#include "content/props/props.h"
#include "content/sky/weathers.h"
#include "content/toys/toys.h"
#include "content/world/port_set.h"
#include "content/zones/zones.h"

namespace boats {
namespace {

void AddAll(std::string_view folder, const std::vector<Template>& templates) {
  for (const Template& recipe : templates) Resources::Add(folder, recipe);
}

// On the road all ports call theirs by the same names.
void AddDistantIslands(PortNameEnum port) {
  // The port's name becomes part of the key, because the islands of all ports share one folder and
  // equal names would clash.
  Resources::Add("distant", {fmt::format("{}Landmark", ToString(port)), BigIslandOf(port).build});
  int number = 0;
  for (const Template& islet : IsletsOf(port)) {
    // Counting starts at 1 and follows the order of IsletsOf. A port printed as "Abc" with two
    // islets gives "AbcIslet1" and "AbcIslet2", so reordering the islets changes which one a name
    // means.
    Resources::Add("distant", {fmt::format("{}Islet{}", ToString(port), ++number), islet.build});
  }
}

}  // namespace

void RegisterTemplates() {
  AddAll("boats", BoatTemplates());
  AddAll("heroes", HeroTemplates());
  AddAll("ports", PortTemplates());
  AddAll("toys", Joined({AllToys(), RubberToys()}));
  AddAll("fans", Joined({{CheeringFrog()}, SeaFriends()}));
  AddAll("life", LifeTemplates());
  AddAll("props", AllProps());
  for (const PortNameEnum port : kAllPorts) AddDistantIslands(port);
  AddAll("zones", ZoneTemplates());
  AddAll("weather", WeatherTemplates());
  AddAll("islands", PlainIslands());
  // Joins the plain islands in the same folder, so names must be unique across both lists.
  AddAll("islands", {PaintingIsland(), CraneIsland(), TrampolineIsland(), FishingIsland(), PinataIsland(),
                     ConstructionIsland(), HelicopterIsland(), PenguinIsland()});
  AddAll("catches", Joined({Catches(), Junk()}));
  AddAll("Colvane", PaintParticles());
}

}  // namespace boats
