/*
 * Gives the named parts of a rig their looping motions and builds the state machine of a boathouse
 * door. The motions come from one table, matched by the start of a part's name, and the door's
 * clips are made from a single width curve each.
 */
#include "content/ports/port_motion.h"

#include "engine/animation/animator.h"
#include "ride/road/boats_garrage.h"

namespace boats {
namespace {

using enum Property;

struct Motion {
  std::string_view prefix;
  float seconds;
  std::vector<Track> tracks;
};

const std::vector<Motion>& Motions() {
  // Built once, on the first call, and copied from for each part that matches.
  static const std::vector<Motion> motions = {
      {"sway", 3, {{"", Angle, Sine(5, 3)}}},
      {"nod", 4.4f, {{"", Angle, Sine(2.5f, 4.4f)}}},
      {"rock", 2.4f, {{"", Angle, Sine(5, 2.4f)}}},
      {"wave", 1.6f, {{"", Angle, Sine(14, 1.6f)}}},
      {"spin", 8, {{"", Angle, Curve::Linear({{0, 0}, {8, -360}})}}},
      {"bob", 1.4f, {{"", Y, Sine(0.04f, 1.4f, -0.03f)}}},
      {"float", 3.6f, {{"", Y, Sine(0.22f, 3.6f)}, {"", Angle, Sine(3, 3.6f, 0, 1, 0.25f)}}},
      {"pulse", 1.2f, {{"", Scale, Sine(0.1f, 1.2f, 1)}}},
      {"flutter", 1.1f, {{"", ScaleX, Sine(0.07f, 1.1f, 0.95f)}, {"", Angle, Sine(4, 1.1f, 0, 1, 0.25f)}}},
      {"fall", 1, {{"", Y, Curve::Linear({{0, 0}, {1, -2.5f}})}, {"", Alpha, {{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}}}}},
      {"rise",
       3,
       {{"", Y, Curve::Linear({{0, -0.2f}, {3, 1.4f}})},
        {"", X, Sine(0.14f, 3)},
        {"", Scale, {{0, 0.3f}, {1, 1}, {3, 1.25f}}},
        {"", Alpha, {{0, 0}, {0.3f, 1}, {2, 1}, {3, 0}}}}},
  };
  return motions;
}

// Both leaves follow the same curve, so they move together. The last key of the curve sets the
// length, 0.7 s for opening and 1.6 s for closing.
Clip DoorClip(Curve width, float swingTime) {
  const float length = width.EndTime();
  return {.length = length,
          .tracks = {{"door-left", ScaleX, width}, {"door-right", ScaleX, width}},
          .events = {{swingTime, "Swing"}}};
}

}  // namespace

void AnimateByPartNames(Object rig) {
  for (const Object part : rig.Children()) {
    AnimateByPartNames(part);
    for (const Motion& motion : Motions()) {
      // The search does not stop at a match, so no prefix should be another one followed by a
      // dash.
      if (!part.Name().starts_with(std::string(motion.prefix) + '-')) continue;
      AddLoopingClip(part, {.length = motion.seconds, .loop = true, .tracks = motion.tracks});
    }
  }
}

StateMachine GarageDoorMachine() {
  constexpr float kAjar = 0.08f;
  // The door is told to close as the boat sets off, so it waits until the boat is clear.
  constexpr float kBoatClear = 0.8f;
  StateMachine machine;
  machine.State("Shut");
  // The leaves narrow to 0.08 of their width by 0.45 s, rebound to 0.15 and settle at 0.08.
  machine.State(BoatsGarrage::_garageOpen, DoorClip({{0, 1}, {0.45f, kAjar}, {0.58f, 0.15f}, {0.7f, kAjar}}, 0.01f));
  machine.State(BoatsGarrage::_garageClose,
                DoorClip({{kBoatClear, kAjar}, {1.4f, 1}, {1.5f, 0.95f}, {1.6f, 1}}, kBoatClear));
  return machine;
}

}  // namespace boats
