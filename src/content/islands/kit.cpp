/*
 * Turns lists of pictures with places into scenery, and makes it answer taps. One table gives a
 * picture its idle motion, reaction, sound, burst and rotor, and HabitOf looks it up for the
 * builders here. AddPiece makes a picture that only moves by itself. Furnish sends each piece
 * through AddProp, which hangs such a picture under a holder that reacts to touch. The island
 * given to Furnish needs its Island component first, because EnableWhileOpen ties the touch areas
 * to that component's events.
 */
#include "content/islands/kit.h"

#include <algorithm>
#include <cmath>

#include "content/islands/make_island.h"
#include "content/sky/night_looks.h"
#include "content/sound/sounds.h"
#include "content/widgets/world_touch.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/rig.h"
#include "ride/islands/island.h"
#include "ride/scenery/idle_motion.h"
#include "ride/scenery/island_prop.h"

namespace boats {
namespace {

// All defaults. Animate compares with this value and then adds no IdleMotion at all.
constexpr Idle kStill;
constexpr Idle kTree{.sway = 1.8f, .period = 3.6f};
constexpr Idle kPlant{.sway = 5};
constexpr Idle kCoral{.sway = 2, .period = 4};
constexpr Idle kAlive{.sway = 2, .breath = 0.025f, .period = 2};
constexpr Idle kAfloat{.sway = 7, .bob = 0.08f, .period = 2.4f};
constexpr Idle kAloft{.bob = 0.18f, .breath = 0.05f};
constexpr Idle kTurning{.spin = -22};

constexpr std::string_view kLeaves = "kit/leaf";
constexpr std::string_view kSnow = "kit/snowflake";
constexpr std::string_view kHearts = "kit/heart";
constexpr std::string_view kStars = "kit/star";
constexpr std::string_view kBubbles = "particles/soap_bubble";

// The defaults serve twice: for the fields that a row leaves out, and for pictures that have no
// row.
struct Habit {
  std::string_view picture;
  Idle idle = kStill;
  Reaction reaction = Reaction::Squash;
  std::string_view sound = "toy/knock";
  std::string_view confetti = kStars;
  std::string_view rotor = {};  // Turns at the picture's data-hub.
};

using enum Reaction;
// The search takes the first match, so a second row for the same picture would have no effect. A
// row with a rotor needs a picture with a "hub" point, since AddPiece hangs the rotor there.
constexpr Habit kHabits[] = {
    {"kit/palm", kTree, Shake, "island/rustle", kLeaves},
    {"kit/tree", kTree, Shake, "island/rustle", kLeaves},
    {"kit/fir", kTree, Shake, "island/rustle", kLeaves},
    {"kit/fir-snow", kTree, Shake, "island/rustle", kSnow},
    {"kit/fern", kCoral, Shake, "island/rustle", kLeaves},
    {"kit/jungle", kStill, Squash, "island/chirp", kLeaves},
    {"kit/bush", kStill, Squash, "island/rustle", kLeaves},
    {"kit/hill", kStill, Squash, "toy/thud", kLeaves},
    {"kit/flowers", kPlant, Shake, "jingle/chime", kHearts},
    {"kit/mushroom", kAlive, Squash, "toy/boing_high"},
    {"kit/crystals", kStill, Squash, "jingle/sparkle"},
    {"kit/volcano", kStill, Squash, "toy/poof", "kit/puff"},
    {"kit/puff", kAloft, Squash, "ui/pop", kHearts},
    {"kit/mountain", kStill, Squash, "water/splash_small", kSnow},

    {"kit/lighthouse", kStill, Squash, "boat/horn"},
    {"kit/hut", kStill, Squash, "island/doorbell"},
    {"kit/stilt-hut", kStill, Shake, "toy/door"},
    {"kit/cabin-red", kStill, Squash, "island/doorbell"},
    {"kit/cabin-yellow", kStill, Squash, "toy/door"},
    {"kit/house-pink", kStill, Squash, "island/doorbell"},
    {"kit/house-yellow", kStill, Squash, "toy/door"},
    {"kit/igloo", kStill, Squash, "island/doorbell", kSnow},
    {"kit/mushroom-house", kStill, Squash, "toy/boing"},
    {"kit/wizard-tower", kStill, Shake, "jingle/magic"},
    {"kit/tent", kStill, Squash, "jingle/applause"},
    {"kit/sandcastle", kStill, Squash, "jingle/fanfare"},
    {"kit/windmill", kStill, Squash, "ui/whoosh", kLeaves, "kit/windmill-sails"},
    {"kit/wheel-stand", kStill, Squash, "island/whirl", kStars, "kit/wheel"},

    {"kit/sheep", kAlive, Hop, "island/baa", kHearts},
    {"kit/long-neck", kAlive, Hop, "island/rumble", kHearts},
    {"kit/nest", kAlive, Hop, "toy/squeak", kHearts},
    {"kit/seal", kAlive, Hop, "island/bark", kHearts},
    {"kit/puffin", kAlive, Hop, "island/chirp", kHearts},
    {"kit/parrot", kAlive, Hop, "island/chirp", kHearts},
    {"kit/owl", kAlive, Hop, "island/hoot", kHearts},
    {"kit/crab", kAlive, Hop, "toy/ratchet", kHearts},
    {"kit/snowman", kAlive, Hop, "hero/giggle", kSnow},
    {"kit/lorry", kStill, Hop, "island/toot"},
    {"kit/cauldron", kAlive, Squash, "water/bubbles", kBubbles},

    {"kit/chest", kStill, Hop, "jingle/collect"},
    {"kit/barrel", kStill, Hop, "toy/thud"},
    {"kit/bucket", kStill, Hop, "toy/clink"},
    {"kit/containers", kStill, Squash, "toy/clink"},
    {"kit/flag", kTree, Shake, "ui/swish"},
    {"kit/parasol", kTree, Shake, "toy/boing"},
    {"kit/street-lamp", kStill, Shake, "jingle/ding"},
    {"kit/balloons", kPlant, Shake, "toy/squeak", kHearts},
    {"construction/toolbox", kStill, Hop, "construction/hammer"},
    {"helicopter/tower", kStill, Squash, "boat/beeps"},
    {"helicopter/air-balloon", {.sway = 2, .bob = 0.3f, .period = 5}},
    {"helicopter/castle", {.bob = 0.15f, .period = 6}},
    {"helicopter/airship", {.sway = 3, .bob = 0.3f, .period = 4.4f}},
    {"helicopter/kite", {.sway = 12, .bob = 0.25f, .period = 2.6f}},
    {"kit/buoy", kAfloat, Shake, "jingle/ding"},

    {"fishing/shack", kStill, Squash, "island/doorbell", kBubbles},
    {"fishing/pail", kAlive, Hop, "water/splash_small", kBubbles},
    {"pinata/presents", kStill, Hop, "toy/twinkle", kHearts},

    {"seabed/kelp-green", kPlant},
    {"seabed/kelp-teal", kPlant},
    {"seabed/sea-grass", kPlant},
    {"seabed/coral-pink", kCoral},
    {"seabed/coral-fan", kCoral},
    {"seabed/sponge", kAlive},
    {"seabed/anemone", kAlive},
    {"seabed/clam", kAlive, Hop, "jingle/sparkle", kBubbles},
    {"seabed/starfish", kStill, Hop, "toy/squeak"},
    {"seabed/shell", kStill, Hop, "toy/clink", kBubbles},
};

// The whole name must match. "kit/rock" has no row, so it gets the defaults: it stands still,
// squashes, plays "toy/knock" and throws stars.
Habit HabitOf(std::string_view picture) {
  const auto found = std::ranges::find(kHabits, picture, &Habit::picture);
  return found == std::end(kHabits) ? Habit{picture} : *found;
}

Object Animate(Object object, Idle idle) {
  if (idle != kStill) object.Add<IdleMotion>(idle);
  return object;
}

// Only the width takes the sign: a scale of -0.8 becomes (-0.8, 0.8), which mirrors the picture
// but keeps it upright.
Object Stand(Object object, const Piece& piece) {
  object.SetLocalPosition(Vec2(piece.x, piece.y));
  object.SetLocalScale(Vec2(piece.scale, std::abs(piece.scale)));
  return object;
}

Handle<ParticleSystem> AddConfetti(Object prop, std::string_view picture, Rect bounds) {
  // Four fifths of the way up: for bounds from y 0 to 3 the burst starts at 2.4.
  const Vec2 crown{bounds.Center().x, Lerp(bounds.min.y, bounds.max.y, 0.8f)};
  const auto confetti = AddBurst(prop, picture, 7, crown, IslandOrder::kFront);
  confetti->spread = 150;
  confetti->startSpeed = {2.5f, 4.5f};
  confetti->startSize = {0.35f, 0.6f};
  confetti->spin = {-90, 90};
  confetti->gravity = 0.4f;
  confetti->drag = 1;
  return confetti;
}

// The idle motion and the answer to a tap each move an object of their own, so that they add up.
Handle<Collider> AddProp(Object island, const Piece& piece) {
  const Habit habit = HabitOf(piece.picture);
  // The picture is built at the origin at scale 1, because place and scale go to the holder.
  // Giving them to both would apply them twice.
  const Object picture = AddPiece(island, {piece.picture, 0, 0}, IslandOrder::kThings);
  const Object holder = Stand(island.AddChild(picture.Name()), piece);
  picture.SetParentKeepingLocal(holder);

  const auto prop = holder.Add<IslandProp>();
  prop->_reaction = habit.reaction;
  // The name must be the one that AddPiece gives to the rotor's parent.
  prop->_rotor = picture.Find("Hub");
  Rect bounds = Sprite::Find(piece.picture).Bounds();
  // Sails or a wheel can reach past the stand, so a box of the rotor's size around the hub joins
  // the area that takes taps.
  if (prop->_rotor)
    bounds = bounds.Union(Rect::Around(prop->_rotor.LocalPosition(), Sprite::Find(habit.rotor).Bounds().Size()));
  SoundOn(prop->_onTouch, holder, habit.sound);
  prop->_onTouch.Add(AddConfetti(holder, habit.confetti, bounds), &ParticleSystem::Play);
  // The bounds are in the holder's space, before its scale, so the scale is passed along. Only the
  // size comes from FingerSized; the centre stays that of the bounds.
  return AddTouchArea(holder, FingerSized(bounds, piece.scale).Size(), bounds.Center());
}

}  // namespace

Object AddPiece(Object parent, const Piece& piece, int order) {
  const Habit habit = HabitOf(piece.picture);
  const Object picture = Stand(AddSprite(parent, piece.picture, {}, order), piece);
  AddLamps(picture, piece.picture, order);
  if (!habit.rotor.empty()) {
    // The hub is a child of the picture and so shares its scale, mirroring and sway. Only the
    // sprite below it gets the steady turn, which leaves the hub's own rotation free for the prop.
    Animate(AddSprite(picture.AddChild("Hub", ArtPoint(piece.picture, "hub")), habit.rotor, {}, order), kTurning);
  }
  return Animate(picture, habit.idle);
}

// These pieces take no taps. They share one order, so a later piece is drawn over an earlier one.
void AddPieces(Object parent, const Pieces& pieces, int order) {
  for (const Piece& piece : pieces) AddPiece(parent, piece, order);
}

// A picture without a row gives "toy/knock", so the result is not empty.
std::string_view SoundOf(std::string_view picture) { return HabitOf(picture).sound; }

// Only the touch area is switched with the island; the pictures stay visible and keep their idle
// motion while it is closed. The props share one sorting order, so the list must run from back to
// front.
void Furnish(Object island, const Pieces& pieces) {
  for (const Piece& piece : pieces) EnableWhileOpen(island, AddProp(island, piece));
}

}  // namespace boats
