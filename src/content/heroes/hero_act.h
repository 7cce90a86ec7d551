#pragma once

#include <string>
#include <vector>

#include "common/prelude.h"
#include "engine/animation/clip.h"

// The heroes' animations are written as whole poses and faces over time, and turned into tracks here.
namespace boats {

// All zero is the drawing as it stands. Angles are degrees, and lengths world units.
struct HeroPose {
  float lift = 0;
  float stretch = 0;  // Taller and thinner by this share; below 0 it squashes.
  float lean = 0;     // Backwards.
  float nod = 0;      // The head, backwards.
  float look = 0;     // -1 is to the left, 1 to the right.
  float lookUp = 0;
  float frontArm = 0;  // Raised outwards; below 0 it crosses the chest.
  float backArm = 0;
  float stride = 0;  // The front leg forwards and the other back.
  float tail = 0;    // Raised.
  float ears = 0;    // Drooping.
  float hat = 0;     // Lifted off the head.
  float brows = 0;   // Raised.
};

enum class HeroEyes { Open, Happy, Asleep, Squeezed, Wide, Stars };
enum class HeroMouth { Smile, Laugh, Sad, Round, Gape, Tongue, Closed, Puffed };

struct HeroAct {
  struct PoseKey {
    float time;
    HeroPose pose;
  };
  struct FaceKey {
    float time;
    HeroEyes eyes;
    HeroMouth mouth;
  };
  // A part of "heroes/extras" that pops up, drifts upwards by `rise` and goes again.
  struct Extra {
    std::string part;
    float from;
    float to;
    float rise = 0;
  };

  std::string name;
  float length = 1;
  // A loop comes round to its first pose; any other act starts and ends at rest, unless its keys say otherwise.
  bool loop = false;
  std::vector<PoseKey> poses;
  std::vector<FaceKey> faces;
  std::vector<Extra> extras;
  std::vector<AnimationEvent> events;

  Clip ToClip() const;
};

// `count` keys, evenly from `from` to `to`, that take the two poses in turn.
std::vector<HeroAct::PoseKey> Sway(float from, float to, int count, HeroPose one, HeroPose other);

// What happens on the boat, on foot and in the island games, and in the paint garage.
std::vector<HeroAct> RideActs();
std::vector<HeroAct> FigureActs();
std::vector<HeroAct> GarageActs();

}  // namespace boats
