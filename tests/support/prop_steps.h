#pragma once

#include "minigames/catapults/catapult.h"
#include "minigames/catapults/catapult_palm_controller.h"
#include "minigames/holders/object_on_shelf.h"
#include "ride/boat/boat_drag.h"
#include "ride/cargo/object_drag.h"
#include "support/ride_steps.h"

// Playing with the props. Each step throws when the game does not follow.
namespace boats {

// A short cut: puts the boat that far from the road's first prop of that template, and gives the prop.
Object GoToProp(Player& player, std::string_view name, float offset);

// Takes the boat in hand and draws it slowly to that place, where the finger stays.
void LeadBoatTo(Stage& stage, Vec2 place);
// Until it bends as far as it goes.
void PushCatapult(Stage& stage, Object catapult);
// Lifts the boat into the hammock, and pulls it by so much once it is tied.
void DrawPalmSling(Stage& stage, Object palm, float pull);

// The toy on the shelf, once it has landed.
Handle<ObjectDrag> AwaitStock(Stage& stage, Handle<ObjectOnShelf> shelf);

}  // namespace boats
