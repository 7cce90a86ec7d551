/*
 * Holds the data of every boat and the three ways to reach it: the whole list, the boats of one
 * garage, and one boat by name. The list is built once, on first use, and the lookups read from
 * it. Adding a boat means adding an entry: the model, the body, the effects and the sounds are all
 * derived from its fields. Part names, drawing names and clip names are plain strings that the
 * compiler can't check, so each must match its asset exactly.
 */
#include <stdexcept>

#include "content/boats/boat_design.h"

namespace boats {
namespace {

using enum Motion;
using enum GarageNameEnum;

// clang-format off
std::vector<BoatDesign> ListBoats() {
  // Designated initialisers must follow the order of the fields in BoatDesign. A moving part reads
  // as part, motion, amount, beats, phase, so the screws' 0 is there to reach their 3 beats. A
  // part may be listed several times to combine motions, as the sailboat's jib swings and pulses.
  // Phases set equal parts apart: the longship's oars follow each other by 0.06 of a beat, and the
  // robot's legs, half a beat apart, swing in opposition. The signs of 26 and -16 make the fish's
  // wings flap opposite ways. Each entry names a horn, because AnswerTaps makes its sound without
  // checking for an empty one.
  return {
    // Everyday boats
    {.name = "Tug", .garage = GarageStandart, .art = "boats/tug",
     .hull = {{-2.26f, 0.26f}, {2.38f, 0.62f}}, .mast = {{-0.1f, 0.26f}, {1.8f, 2.02f}},
     .motor = "putter", .horn = "boat/horn",
     .exhaust = Exhaust::Smoke, .exhaustDirection = 95,
     .parts = {{"propeller", Screw, 0, 3}, {"pennant", Flutter, 8, 2}, {"wheel", Swing, 30}, {"horn", Toot}}},
    {.name = "Sailboat", .garage = GarageStandart, .art = "boats/sailboat",
     .hull = {{-2.28f, 0.22f}, {2.44f, 0.56f}}, .mast = {{-0.6f, 0.22f}, {2, 2.82f}},
     .horn = "boat/horn_whistle", .call = "boat/creak",
     .parts = {{"pennant", Flutter, 8, 2}, {"jib", Swing, 2}, {"jib", Pulse, 0.025f}, {"rudder", Swing, 7}}},
    {.name = "Bathtub", .garage = GarageStandart, .art = "boats/bathtub",
     .hull = {{-2.26f, 0.66f}, {2.3f, 0.7f}}, .mast = {{0, 0.66f}, {2.06f, 2.22f}},
     .horn = "boat/quack", .call = "water/bubbles",
     .exhaust = Exhaust::SoapBubbles, .exhaustDirection = 100, .hasShower = true,
     .parts = {{"brush", Swing, 16}, {"duck", Bob, 0.06f, 2}, {"duck", Swing, 7}, {"duck", Toot},
               {"suds", Pulse, 0.03f}, {"shower", Swing, 1.5f}}},

    // Pirates
    {.name = "Galleon", .garage = GaragePirate, .art = "boats/galleon",
     .hull = {{-2.32f, 0.56f}, {2.4f, 0.56f}}, .mast = {{-0.3f, 0.42f}, {1.7f, 3.02f}},
     .horn = "boat/horn_shanty", .call = "boat/creak",
     .exhaust = Exhaust::SoapBubbles, .exhaustDirection = 30,
     .parts = {{"flag", Flutter, 6, 2}, {"lantern", Swing, 12}, {"cannon", Swing, 4}, {"cannon", Toot}}},
    {.name = "Barrel", .garage = GaragePirate, .art = "boats/barrel",
     .hull = {{-1.9f, 0.5f}, {2.28f, 0.56f}}, .mast = {{0.4f, 0.56f}, {2.3f, 2.82f}},
     .horn = "boat/parrot", .call = "boat/creak",
     .parts = {{"paddle-wheel", Spin}, {"pennant", Flutter, 8, 2}, {"parrot", Swing, 7, 2}, {"parrot", Toot},
               {"sail", Pulse, 0.025f}}},
    {.name = "Longship", .garage = GaragePirate, .art = "boats/longship",
     .hull = {{-2.2f, 0.24f}, {2.34f, 0.36f}}, .mast = {{-0.3f, 0.22f}, {2.7f, 2.52f}},
     .horn = "boat/dragon", .call = "boat/creak",
     .parts = {{"oar-1", Swing, 22}, {"oar-2", Swing, 22, 1, 0.06f}, {"oar-3", Swing, 22, 1, 0.12f},
               {"tail", Swing, 6}, {"crest", Pulse, 0.03f}, {"crest", Toot}, {"pennant", Flutter, 8, 2}}},

    // Work boats
    {.name = "CraneBoat", .garage = GarageIndustrial, .art = "boats/crane_boat",
     .hull = {{-2.34f, 0.26f}, {2.42f, 0.44f}}, .mast = {{-0.14f, 0.26f}, {2.4f, 2.42f}},
     .motor = "diesel", .horn = "boat/horn_deep", .call = "toy/ratchet",
     .exhaust = Exhaust::Smoke, .exhaustDirection = 120,
     .parts = {{"propeller", Screw, 0, 3}, {"jib", Swing, 3}, {"hook", Swing, 11, 1, 0.2f}, {"hook", Toot},
               {"beacon", Pulse, 0.1f, 2}}},
    {.name = "FireBoat", .garage = GarageIndustrial, .art = "boats/fire_boat",
     .hull = {{-2.28f, 0.22f}, {2.44f, 0.56f}}, .mast = {{-0.38f, 0.26f}, {1.8f, 2.02f}},
     .motor = "putter", .horn = "boat/horn_siren", .call = "boat/bell",
     .exhaust = Exhaust::WaterJet, .exhaustDirection = 38,
     .parts = {{"propeller", Screw, 0, 3}, {"nozzle", Swing, 3}, {"nozzle", Toot}, {"beacon", Pulse, 0.1f, 2},
               {"bell", Swing, 14, 2}, {"reel", Spin}}},
    {.name = "Dredger", .garage = GarageIndustrial, .art = "boats/dredger",
     .hull = {{-2.36f, 0.28f}, {2.44f, 0.3f}}, .mast = {{-0.5f, 0.26f}, {2.5f, 2.12f}},
     .motor = "diesel", .horn = "boat/horn_deep", .call = "toy/clink",
     .exhaust = Exhaust::Smoke, .exhaustDirection = 100,
     .parts = {{"propeller", Screw, 0, 3}, {"bucket-wheel", Spin}, {"lid", Swing, 14, 4}, {"lid", Toot}}},

    // Machines
    {.name = "Submarine", .garage = GarageTransformers, .art = "boats/submarine",
     .hull = {{-2.26f, 0.42f}, {2.46f, 0.52f}}, .mast = {{0.4f, 0.52f}, {1.5f, 2.32f}},
     .motor = "electric", .horn = "boat/sonar", .call = "boat/sonar",
     .exhaust = Exhaust::SoapBubbles, .exhaustDirection = 170, .isSubmarine = true,
     .parts = {{"propeller", Screw, 0, 3}, {"periscope", Bob, 0.09f}, {"periscope", Toot}, {"flipper", Swing, 12}}},
    {.name = "Robot", .garage = GarageTransformers, .art = "boats/robot",
     .hull = {{-2.26f, 0.28f}, {2.44f, 0.32f}}, .mast = {{-0.1f, 0.26f}, {2.4f, 1.92f}},
     .motor = "electric", .horn = "boat/beeps",
     .exhaust = Exhaust::Sparks, .exhaustDirection = 150,
     .parts = {{"propeller", Screw, 0, 3}, {"rotor", Rotor, 0, 3}, {"cog", Spin}, {"aerial", Swing, 9, 2},
               {"aerial", Toot}, {"arm", Swing, 9}, {"lights", Pulse, 0.06f, 2}, {"wing", Flap, 12},
               {"leg-back", Swing, 20}, {"leg-front", Swing, 20, 1, 0.5f}},
     .folding = {.inAir = {"rotor-mast", "rotor", "wing"}, .onBottom = {"leg-back", "leg-front"}}},
    {.name = "Crab", .garage = GarageTransformers, .art = "boats/crab",
     .hull = {{-2.24f, 0.32f}, {2.44f, 0.46f}}, .mast = {{0.5f, 0.42f}, {2.5f, 1.62f}},
     .motor = "electric", .horn = "boat/castanets", .call = "water/bubbles",
     .exhaust = Exhaust::Smoke, .exhaustDirection = 175,
     .parts = {{"fan", Spin, 0, 2}, {"claw", Swing, 6}, {"pincer", Swing, 13, 2}, {"claw-far", Swing, 9, 1, 0.3f},
               {"claw-far", Toot}, {"claw", Toot}}},

    // Caped heroes
    {.name = "Speedboat", .garage = GarageSuperHero, .art = "boats/speedboat",
     .hull = {{-2.18f, 0.26f}, {2.58f, 0.26f}}, .mast = {{0.2f, 0.22f}, {1.5f, 1.12f}},
     .motor = "jet", .horn = "boat/horn_fanfare",
     .exhaust = Exhaust::Sparks, .exhaustDirection = 150,
     .parts = {{"propeller", Screw, 0, 3}, {"cape", Swing, 7, 2}, {"cape", Pulse, 0.07f, 2, 0.3f},
               {"flame", Flame, 0.12f, 3}}},
    {.name = "Rocket", .garage = GarageSuperHero, .art = "boats/rocket",
     .hull = {{-2, 0.5f}, {2.58f, 0.32f}}, .mast = {{0.4f, 0.42f}, {1.7f, 1.42f}},
     .motor = "jet", .horn = "jingle/sparkle",
     .exhaust = Exhaust::Sparks, .exhaustDirection = 150,
     .parts = {{"flame", Flame, 0.12f, 3}, {"star", Swing, 10, 2}, {"star", Toot}}},
    {.name = "FlyingFish", .garage = GarageSuperHero, .art = "boats/flying_fish",
     .hull = {{-1.98f, 0.36f}, {2.46f, 0.52f}}, .mast = {{0.1f, 0.42f}, {1.8f, 1.52f}},
     .horn = "boat/horn_trill", .call = "water/bubble",
     .exhaust = Exhaust::Sparks, .exhaustDirection = 150,
     .parts = {{"tail", Swing, 9}, {"crest", Swing, 3}, {"crest", Toot}, {"wing", Swing, 5}, {"wing-far", Swing, 4},
               {"wing", Flap, 26}, {"wing-far", Flap, -16}}},
  };
}
// clang-format on

}  // namespace

// The local static is filled by the first call, and later calls return the same vector. It is
// const and lives until the program ends, so references and pointers to its designs stay valid.
// This also avoids depending on the order in which globals in different source files are
// initialised.
const std::vector<BoatDesign>& AllBoats() {
  static const std::vector<BoatDesign> boats = ListBoats();
  return boats;
}

// Works on a copy, so the shared list stays whole and the caller owns the result. The order of the
// table is kept: for GaragePirate, 15 designs are copied and Galleon, Barrel and Longship remain.
// A garage without boats gives an empty vector. The copy includes every string and part list, so
// call it when a selection is needed rather than every frame.
std::vector<BoatDesign> BoatsOf(GarageNameEnum garage) {
  std::vector<BoatDesign> boats = AllBoats();
  std::erase_if(boats, [&](const BoatDesign& boat) { return boat.garage != garage; });
  return boats;
}

// A linear search for the exact name, including its case: "Tug" is found, "tug" throws. If two
// entries shared a name, the later one could not be reached, so names must be unique. The result
// refers into the static list and outlives the call; store it as a reference to avoid copying the
// design. Both calls to AllBoats give the same vector, which is what makes comparing the iterator
// with end() valid.
const BoatDesign& FindBoat(std::string_view name) {
  const auto found = std::ranges::find(AllBoats(), name, &BoatDesign::name);
  if (found == AllBoats().end()) throw std::invalid_argument("There is no boat named " + std::string(name));
  return *found;
}

}  // namespace boats
