#pragma once

#include "common/constants_boat.h"
#include "ride/boat/boat_drag.h"
#include "support/player.h"

// The steps of a ride. Each throws when the game does not follow.
namespace boats {

struct RideChoice {
  std::string boat = "Tug";
  PortNameEnum port = PortNameEnum::PortDino;
};

enum class Steering { Drag, HoldWater };

Handle<BoatDrag> TheBoat();
Vec2 BoatPosition();

// From a first start to the ride's scene, through the menus.
void ReachRide(Player& player, const RideChoice& choice = {});
// The same without the menus, from any scene.
void JumpToRide(Player& player, const RideChoice& choice = {});
// Until the hero is aboard and the boat answers a finger.
void AwaitLaunch(Player& player);
// JumpToRide and AwaitLaunch.
void StartRide(Player& player, const RideChoice& choice = {});

// Puts the finger down on the boat, beside any toy that floats before it, once no bubble holds it.
void GrabBoat(Player& player);
// By touches, to either side, until the boat has passed `x` or the road has ended. It lets go there, and coasts on.
void SailTo(Player& player, float x, Steering steering = Steering::HoldWater);
// By a tap on the water, and waits for the boat to slow down.
void Brake(Player& player);
// A short cut: stands the launched boat there, at rest on the water, with the camera on it.
void PutBoatAt(Player& player, float x);
// The same between the start port and the paint shop, with whatever floated there taken away.
void ClearOpenWater(Player& player);

// Until the boat crosses the finish line.
void SailToFinish(Player& player, Steering steering = Steering::HoldWater);
// Until the photograph has slid in.
void AwaitPhoto(Player& player);
// From the finish line until the next road's scene is up; its launch is still to come.
void AwaitNextRoad(Player& player);

}  // namespace boats
