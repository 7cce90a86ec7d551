/*
 * Lays the sea floor as a line of sand pieces, 40 long and made of five tiles each. One Profile
 * gives a piece its shape, and the tiles, the collider and the plants all take their heights from
 * it, so they agree on where the floor is. The pieces under the two ports are flat and keep one
 * fixed garden. Those between them get a play thing and two hidden variants of their decoration,
 * and are handed to the RandomSandGenerator.
 */
#include "content/world/seabed.h"

#include <array>

#include "common/constants_boat.h"
#include "common/u_random.h"
#include "content/islands/kit.h"
#include "content/life/sand_spray.h"
#include "content/parts/pictures.h"
#include "content/ride/world_layout.h"
#include "content/world/road_scatter.h"
#include "engine/physics/collider.h"
#include "engine/render/rig.h"
#include "ride/islands/seabed.h"
#include "shell/camera/object_view.h"

namespace boats {
namespace {

constexpr int kTiles = 5;
constexpr float kTileWidth = 8;
constexpr float kStep = 1.8f;       // What seabed/sand-slope drops by.
constexpr float kTileDepth = 1.3f;  // Below this a tile is one colour.
constexpr float kSlopeAngle = 14;
constexpr float kBuriedDepth = 2.3f;
constexpr float kHalfPiece = kTiles * kTileWidth / 2;
constexpr float kBottom = -5.5f;
constexpr int kShuffledPieces = 23;  // From x 40 to 920.

// The floor's level at each tile's ends, in steps. All start and end level, so that pieces join in any order; the
// second tile is flat too, for a play thing.
using Profile = std::array<int, kTiles + 1>;
constexpr Profile kFlat{};
// Tile t runs from entry t to entry t + 1, so {0, 0, 0, 1, 0, 0} climbs over the third tile and
// drops back over the fourth. The first entry has to be 0 for the collider too, whose outline
// starts at that height.
constexpr Profile kProfiles[] = {
    kFlat, {0, 0, 0, 1, 0, 0}, kFlat, {0, 0, 0, -1, 0, 0}, {0, 0, 0, 1, 1, 0}, kFlat, {0, 0, 0, 0, 1, 0},
};

// Heights are from the sand's edge: what has y 0 or more is rooted behind it, the rest lies on it.
// clang-format off
const std::vector<Pieces> kGarden = {
    {{"seabed/kelp-teal", 0.4f, 0, 0.8f}, {"seabed/kelp-green", -0.9f, 0, 1.25f}, {"seabed/coral-pink", 1.8f, 0}, {"kit/rock", 0.7f, -0.3f}},
    {{"seabed/kelp-green", -0.5f, 0, -0.8f}, {"seabed/sponge", 0.6f, 0}, {"seabed/starfish", -1.6f, -0.65f}},
    {{"seabed/coral-fan", -0.6f, 0}, {"seabed/sea-grass", 0.8f, 0, 1.1f}, {"seabed/shell", 1.6f, -0.6f, 0.8f}},
    {{"seabed/kelp-teal", 0.9f, 0, -1.1f}, {"seabed/coral-dome", -0.9f, -0.2f, 0.85f}, {"seabed/anemone", 0.4f, -0.35f, 0.85f}},
    {{"seabed/coral-pink", -1, 0, -0.8f}, {"seabed/kelp-green", 1.4f, 0}, {"seabed/sponge", 0.4f, 0, -0.8f}},
    {{"seabed/sea-grass", -1, 0, -1.2f}, {"seabed/kelp-green", 1, 0, 0.7f}, {"seabed/clam", 0, -0.45f, 0.85f}},
    {{"seabed/kelp-green", -0.9f, 0, -1}, {"seabed/kelp-teal", 0.1f, 0, 1.3f}, {"seabed/sea-grass", 1.1f, 0}, {"kit/rock", -0.3f, -0.35f, -0.8f}},
};
const std::vector<Pieces> kFinds = {
    {{"seabed/kelp-teal", -1.9f, 0}, {"seabed/wreck", 0, 0, 0.8f}, {"seabed/sea-grass", 1.7f, 0}},
    {{"seabed/kelp-green", 1.1f, 0, 0.8f}, {"seabed/anchor", -0.3f, 0}, {"seabed/starfish", -1.5f, -0.6f, -0.8f}},
    {{"seabed/coral-fan", 0.8f, 0, 0.8f}, {"seabed/jar", -0.4f, -0.3f}, {"seabed/shell", -1.5f, -0.55f, -0.7f}},
};
// clang-format on

constexpr float kClusterX[] = {-17.6f, -12.4f, -3.8f, 1.6f, 6.9f, 12.1f, 17.3f};
// An index into kClusterX, so the find lies at x 1.6.
constexpr int kFindCluster = 3;
// On the second tile, which spans -12 to -4, and in the gap between the clusters at -12.4 and
// -3.8.
constexpr float kPlayThingX = -8.2f;  // Midway between two islands.
constexpr float kRootDepth = 0.25f;
constexpr float kStunted = 0.7f;  // What grows on a bank stays below the swimmers.
constexpr float kTall = 2.3f;

// The height at x, measured from the piece's middle and its level 0. With {0, 0, 0, 1, 0, 0}, x 0
// gives along 2.5, so tile 2, halfway up: 0.9. Positions beyond the ends are clamped, and the min
// keeps x 20 on the last tile, where tile + 1 is still inside the profile.
float FloorAt(const Profile& profile, float x) {
  const float along = Clamp((x + kHalfPiece) / kTileWidth, 0, kTiles);
  const int tile = std::min(static_cast<int>(along), kTiles - 1);
  return SmoothStep(profile[tile], profile[tile + 1], along - tile) * kStep;
}

void AddTile(Object piece, float left, int from, int to) {
  // The plain box fills the depth under the picture, measured from the tile's lower end. A tile at
  // level 0 has a box from -5.5 to -1.3. The extra 0.1 of width overlaps the neighbour, so that no
  // seam shows.
  const float top = std::min(from, to) * kStep - kTileDepth;
  AddPlainBox(piece, {left + kTileWidth / 2, (top + kBottom) / 2}, {kTileWidth + 0.1f, top - kBottom}, kSandColor,
              Order::kSeabed);

  const char* picture = from != to ? "seabed/sand-slope" : Random::Chance(0.5f) ? "seabed/sand-a" : "seabed/sand-b";
  // The slope picture falls to the right, so a rising tile is mirrored and placed by its right
  // end. Either way it hangs from the higher end: a rise from 0 to 1 with its left at -4 puts the
  // sprite at (4, 1.8).
  const bool rises = to > from;
  const Object tile =
      AddSprite(piece, picture, {rises ? left + kTileWidth : left, std::max(from, to) * kStep}, Order::kSeabed);
  tile.Get<SpriteRenderer>()->flipX = rises;
  const char* buried = Random::Chance(0.5f) ? "seabed/buried-a" : "seabed/buried-b";
  // Measured from the middle of the slope: 0.9 - 2.3 = -1.4 for a rise from 0 to 1. The tilt then
  // follows the slope's direction.
  const float buriedY = (from + to) * kStep / 2 - kBuriedDepth;
  AddSprite(piece, buried, {left + kTileWidth / 2, buriedY}, Order::kSeabed + 1)
      .SetLocalAngle((to - from) * kSlopeAngle);
  if (from == to) AddSprite(piece, "seabed/dune", {left + kTileWidth / 2, from * kStep + 0.1f}, Order::kReef + 3);
}

void AddFloorCollider(Object piece, const Profile& profile) {
  // The outline runs from the lower right to the lower left, up the left side and then along the
  // floor to the right; the closing edge is the right side.
  std::vector<Vec2> outline = {{kHalfPiece, kBottom}, {-kHalfPiece, kBottom}, {-kHalfPiece, 0}};
  for (int tile = 0; tile < kTiles; ++tile) {
    // A level tile needs only its far end. A slope is sampled at four points, so that the collider
    // follows the eased curve of FloorAt and not a straight ramp.
    const int segments = profile[tile] == profile[tile + 1] ? 1 : 4;
    for (int i = 1; i <= segments; ++i) {
      const float x = -kHalfPiece + (tile + static_cast<float>(i) / segments) * kTileWidth;
      outline.emplace_back(x, FloorAt(profile, x));
    }
  }
  piece.SetTag(ConstantsBoat::sandTag);
  AddPolygon(piece, outline)->friction = 0.1f;
  AddSandSpray(piece);
}

// Tall things stand behind a diving boat and the sunken toys, which they would hide.
int OrderOf(std::string_view picture, bool rooted) {
  // What lies on the sand is drawn over it, and what is rooted goes behind it. The height tested
  // below is that of the picture itself, before the piece's scale.
  if (!rooted) return Order::kSeabed + 2;
  return Sprite::Find(picture).Bounds().Height() > kTall ? Order::kZones - 1 : Order::kSeabed - 1;
}

void AddCluster(Object variant, const Profile& profile, float x, const Pieces& cluster) {
  for (Piece piece : cluster) {
    // Read before y is changed below, since its sign is what tells rooted pieces from lying ones.
    const bool rooted = piece.y >= 0;
    piece.x += x;
    // Tested at the cluster's centre, so a cluster shrinks as a whole or not at all. Multiplying
    // keeps the sign of a negative scale.
    if (FloorAt(profile, x) > kStep / 2) piece.scale *= kStunted;
    // Each piece stands on the floor at its own x, so a cluster follows a slope. Rooted ones sink
    // by 0.25, which hides their feet behind the sand's edge.
    piece.y += FloorAt(profile, piece.x) - (rooted ? kRootDepth : 0);
    AddPiece(variant, piece, OrderOf(piece.picture, rooted));
  }
}

Object AddVariant(Object piece, const Profile& profile, bool withFind) {
  const Object variant = piece.AddChild(withFind ? "Finds" : "Garden");
  URandom bag(0, static_cast<int>(kGarden.size()) - 1);
  for (int i = 0; i < std::ssize(kClusterX); ++i) {
    // On a bank a wreck would stand in the swimmers' way.
    const bool isFind = withFind && i == kFindCluster && FloorAt(profile, kClusterX[i]) <= 0;
    AddCluster(variant, profile, kClusterX[i], isFind ? GetRandomElement(kFinds) : kGarden[bag.Next()]);
  }
  return variant;
}

Object AddSandPiece(Object seabed, float x, const Profile& profile) {
  // The origin is the middle of the piece at level 0, so the tiles start at -20, -12, -4, 4 and
  // 12.
  const Object piece = seabed.AddChild("Sand", {x, World::kFloorY});
  for (int tile = 0; tile < kTiles; ++tile)
    AddTile(piece, tile * kTileWidth - kHalfPiece, profile[tile], profile[tile + 1]);
  AddFloorCollider(piece, profile);
  CullChildren(piece, kHalfPiece);
  return piece;
}

// Builds the garden first and then the variant with a find, and leaves both inactive for
// ChangeDecoration. The play thing is instantiated once in each, so both variants offer it.
void AddDecorations(Object piece, const Profile& profile, const Template& playThing) {
  const auto change = piece.Add<ChangeDecoration>();
  for (const bool withFind : {false, true}) {
    const Object variant = AddVariant(piece, profile, withFind);
    variant.AddChild("IslandSpawn", {withFind ? 16 : 13, 0}).Add<IslandSpawn>();
    // The y cancels the height of the piece, so a play thing keeps the world height that its
    // template was built for.
    const Object entertainment = variant.AddChild(ChangeDecoration::entertainment, {kPlayThingX, -World::kFloorY});
    if (playThing) {
      Instantiate(playThing, entertainment);
    } else {
      // An empty template leaves the spot to an ordinary garden cluster.
      AddCluster(variant, profile, kPlayThingX, kGarden[1]);
    }
    variant.SetActive(false);
    change->decoration.push_back(variant);
  }
}

}  // namespace

void AddSeabed(Object parent) {
  const Object seabed = parent.AddChild("Seabed");
  const auto generator = seabed.Add<RandomSandGenerator>();
  std::vector<Template> playThings = Attractions();
  // Cuts the list or pads it with empty templates, so that the index below stays in range. The
  // rows of Attractions add up to 10 + 4 + 8 = 22, so the last of the 23 pieces gets an empty one.
  playThings.resize(kShuffledPieces);
  for (int i = -1; i <= kShuffledPieces + 2; ++i) {
    // Pieces -1 and 0 lie under the start port, 24 and 25 under the finish port. The test also
    // keeps -1 away from the modulo below, where std::size would make it a huge unsigned number.
    const bool underPort = i < 1 || i > kShuffledPieces;
    const Profile& profile = underPort ? kFlat : kProfiles[i % std::size(kProfiles)];
    const Object piece = AddSandPiece(seabed, i * 2 * kHalfPiece, profile);
    if (underPort) {
      AddVariant(piece, profile, false);
    } else {
      AddDecorations(piece, profile, playThings[i - 1]);
      // Only these pieces are handed over; the ones under the ports stay out of the generator's
      // list.
      generator->_intervalSand.push_back(piece);
    }
  }
}

}  // namespace boats
