#pragma once

#include "support/player.h"

// The steps of a visit to the garage. Places are measured from the boat's origin.
namespace boats {

// From a launched boat: sails to the paint shop and taps it.
void SailToGarage(Player& player);
// A short cut from a launched boat, wherever it is.
void JumpToGarage(Player& player);
// By the race button, back to the road.
void LeaveGarage(Player& player);

Spot OnBoat(Vec2 place);
// Takes "Tool-<tool>" and the pot of that number, and draws through the places.
void PaintStroke(Player& player, const std::string& tool, int pot, const std::vector<Vec2>& places);
// Rubs until the foam comes.
void RubWithSponge(Player& player);
// Taps "RightArrow" or "LeftArrow", and waits for the other department.
void SwitchDepartment(Player& player, const std::string& arrow);
// The sticker that the card of that type offers.
Object StickerOn(const std::string& card);
void StickSticker(Player& player, const std::string& card, Vec2 place);

// In the garage's paint department: the milliseconds that the slowest tool takes over a stroke of 1,000 pixels in one
// frame, upload included. Throws unless each such frame paints, and uploads exactly once. The boat's paint is kept.
double MeasureStrokeMs(Player& player);

}  // namespace boats
