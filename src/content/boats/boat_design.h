#pragma once

#include <string>
#include <vector>

#include "common/constants_boat.h"
#include "common/prelude.h"

namespace boats {

// How a part moves. The faster the boat goes, the faster and wider it does.
enum class Motion {
  Spin,     // A wheel seen from the front.
  Screw,    // A propeller seen from the side.
  Rotor,    // The same, lying flat.
  Flutter,  // A flag, which streams the other way in reverse.
  Swing,    // By `amount` degrees.
  Bob,      // By `amount` units.
  Pulse,    // By the share `amount` of its size.
  Flame,    // Grows with the speed; an alternate part shows only under way.
  Flap,     // Swings by `amount` degrees, in the air only.
  Toot,     // Swells when the boat is tapped.
};

struct MovingPart {
  std::string part;
  Motion motion;
  float amount = 0;
  int beats = 1;    // In one cycle of the boat's pace.
  float phase = 0;  // In beats.
};

// Alternate parts of a boat that changes its shape.
struct FoldingParts {
  std::vector<std::string> inAir;
  std::vector<std::string> onBottom;  // Legs: each gets a solid foot.
};

// What comes out at the drawing's "smoke" point.
enum class Exhaust { None, Smoke, Sparks, SoapBubbles, WaterJet };

// The solid outline: a flat keel, rounded up to these two corners of the deck, under a ridge.
struct Hull {
  Vec2 stern;
  Vec2 bow;
};

// One boat. Places are measured from its origin, the centre of its drawing, 0.6 above the waterline.
struct BoatDesign {
  std::string name;
  GarageNameEnum garage;
  std::string art;
  Hull hull;
  Rect mast;  // What stands above the hull, and can be grabbed too.

  std::string motor = {};  // The clips "boat/<motor>_{start,idle,run,rev}"; empty for sails and oars.
  std::string horn = {};   // Answers a tap.
  std::string call = {};   // Sounds by itself now and then.

  Exhaust exhaust = Exhaust::None;
  float exhaustDirection = 90;
  bool hasShower = false;  // At the drawing's "spray" point.
  bool isSubmarine = false;

  std::vector<MovingPart> parts = {};
  FoldingParts folding = {};
};

// Three for each garage.
const std::vector<BoatDesign>& AllBoats();
std::vector<BoatDesign> BoatsOf(GarageNameEnum garage);
// Throws for an unknown name.
const BoatDesign& FindBoat(std::string_view name);

}  // namespace boats
