#pragma once

#include "minigames/fishing/fishing_hero.h"

namespace boats {

// The hero with a paw held out for the rod, standing at that local place.
Handle<FishingHero> AddAngler(Object parent, Vec2 feet, int order);

}  // namespace boats
