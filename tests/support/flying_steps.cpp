/*
 * Flies the helicopter by holding it. Steering leaves the finger down and landing moves that same
 * finger on, so SteerHelicopter must come first.
 */
#include "support/flying_steps.h"

#include "ride/islands/island.h"

namespace boats {

Object TheHelicopter() { return FindObject("Helicopter"); }

void SteerHelicopter(Player& player, const Spot& to, float seconds) {
  player.Press(TheHelicopter());
  player.MoveTo(to, seconds);
}

void LandHelicopter(Player& player) {
  const Spot pad(FindObject("HelicopterExit"));
  // Comes in high above the pad before sinking to it, and holds on until the island has closed.
  player.MoveTo(pad.Offset({0, 4.5f}), 3);
  player.MoveTo(pad.Offset({0, 1.6f}), 1);
  player.Await(
      "the landing", [] { return !Island::opened; }, 3);
  player.Release();
}

}  // namespace boats
