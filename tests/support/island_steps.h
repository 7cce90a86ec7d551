#pragma once

#include "ride/islands/island.h"
#include "support/player.h"

// Visiting islands during a ride. Each step throws when the game does not follow.
namespace boats {

// The first island of that template on this road, or none.
Handle<Island> FindIsland(std::string_view name);

// Taps the island, which must be on the screen, and waits until the zoom is over.
void OpenIsland(Player& player, Handle<Island> island);
// Sails to the road's first island of that template, and opens it.
Handle<Island> SailToIsland(Player& player, std::string_view name);
// A short cut: puts the boat before the road's first island of that template, and opens it.
Handle<Island> VisitIsland(Player& player, std::string_view name);
// Sails to the first island beyond `x`, and comes to rest before its jetty.
void PullUpAtIsland(Player& player, float x);
// By the close button.
void LeaveIsland(Player& player);

}  // namespace boats
