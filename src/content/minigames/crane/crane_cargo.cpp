/*
 * Makes the crane game's cargo: the pile that blocks are taken from and the ship that carries
 * them. The list of kinds feeds both sides, as recipes for blocks in the pile and as pictures in
 * the ship's wish bubble. Touching the pile's picture calls CraneBlocks::PickUp, and sailing out
 * sets off hearts and a jingle. Blocks and deck are solid to each other through one collision
 * layer, while sorting orders make the blocks appear inside the hull.
 */
#include "content/minigames/crane/crane_cargo.h"

#include "common/constants_boat.h"
#include "common/layers.h"
#include "content/islands/make_island.h"
#include "content/minigames/crane/crane_animations.h"
#include "content/minigames/wish_bubble.h"
#include "content/ride/world_layout.h"
#include "content/sound/sounds.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/rig.h"
#include "minigames/crane/ship_swipe.h"
#include "ride/islands/island.h"
#include "ride/scenery/island_prop.h"
#include "shell/camera/link_position.h"

namespace boats {
namespace {

// Ship and pile both walk this list in order, so an index means the same kind in both, and the
// ship can wish only for what the pile can make. A new kind needs its own "crane/block-" picture.
constexpr std::string_view kKinds[] = {"apple", "banana", "gift", "fish", "cheese", "star", "duck", "berry"};
constexpr Vec2 kBlockSize{1.38f, 1.18f};
// Larger than the solid box by about 0.24 at the left and right and 0.34 at the top and bottom, so
// a block is met a little before its solid edge.
constexpr Vec2 kBlockTouch{1.85f, 1.85f};
constexpr float kSinkingMass = 4;

struct PileBlock {
  std::string_view kind;
  Vec2 place;
  float angle = 0;
};
// Offsets from the pile's foot, fitted to kPileScale. A block is 1.18 * 0.9 = 1.06 high, so the
// lower row has its centres at 0.54 and the upper one at 0.54 + 1.06 = 1.6. A change of scale
// needs new places.
constexpr PileBlock kPile[] = {{"gift", {-0.66f, 1.6f}, 3},
                               {"duck", {0.64f, 1.6f}, -2},
                               {"banana", {-1.27f, 0.54f}},
                               {"apple", {0, 0.54f}},
                               {"berry", {1.27f, 0.54f}}};
constexpr float kPileScale = 0.9f;

constexpr std::string_view kShip = "crane/ship";
constexpr float kDeckY = 0.8f;

std::string PictureOf(std::string_view kind) { return "crane/block-" + std::string(kind); }

// Cargo meets nothing but other cargo and the ship.
void MakeSolid(Handle<Collider> collider, float friction) {
  collider->object.SetLayer(Layers::kCraneCargo);
  collider->collidesWith = MaskOf(Layers::kCraneCargo);
  collider->friction = friction;
}

Object MakeBlock(std::string_view kind) {
  const Object block = Object::Create(ConstantsBoat::cranGameBox + (" " + std::string(kind)));
  AddSpriteRenderer(block, PictureOf(kind), CraneOrder::kBlocks);
  SetNightTint(block, NightTint::Actor);
  const auto body = block.Add<Rigidbody>();
  body->mass = kSinkingMass;
  body->gravityScale = 1.6f;
  body->angularDrag = 2;
  // The mask goes on the solid box alone. The wider trigger added next does not get it, so it is
  // not limited to cargo in what it meets.
  MakeSolid(AddBox(block, kBlockSize), 0.45f);
  AddBoxTrigger(block, kBlockTouch);
  AddSounds(block, {"toy/knock", "toy/thud", "toy/land"});
  return block;
}

// Only a picture: these blocks have no bodies and never leave the pile. The prop is returned so
// that the caller can wire its touch.
Handle<IslandProp> AddPilePicture(Object island, Vec2 foot) {
  const Object picture = island.AddChild("PileOfBlocks", foot);
  SetNightTint(picture, NightTint::Actor);
  for (const auto& [kind, place, angle] : kPile) {
    const Object block = AddSprite(picture, PictureOf(kind), place, CraneOrder::kGantry);
    block.SetLocalScale(Vec2(kPileScale));
    block.SetLocalAngle(angle);
  }
  EnableWhileOpen(island, AddTouchArea(picture, {3.6f, 2.6f}, {-0.1f, 1.1f}));
  const auto prop = picture.Add<IslandProp>();
  SoundOn(prop->_onTouch, picture, "toy/knock");
  return prop;
}

void AddSmoke(Object rig) {
  const Object funnel = rig.Part("funnel");
  // The art point is given in the rig's space, so it is taken through the world into the funnel's.
  // As a child of the funnel, the smoke then follows it when it swings or stretches.
  const auto smoke =
      AddParticles(funnel, "particles/smoke", funnel.ToLocal(rig.ToWorld(ArtPoint(kShip, "smoke"))), CraneOrder::kHold);
  smoke->rateOverTime = 0.9f;
  // Adds puffs for the distance covered, so a sailing ship smokes more than one at rest.
  smoke->rateOverDistance = 1.2f;
  smoke->direction = 110;
  smoke->spread = 20;
  smoke->startLifetime = 1.6f;
  smoke->startSpeed = 0.8f;
  smoke->startSize = {0.6f, 0.9f};
  smoke->sizeOverLife = {{0, 0.3f}, {1, 1}};
}

Handle<Animator> AddShipPicture(Object ship) {
  const Object rig = ship.AddChild("ShipPicture");
  AddParts(rig, kShip, CraneOrder::kHold - 1);
  // The rest of the ship is drawn at -46 and the hull at -35. Blocks at -44 fall between the two
  // and look as if they stood inside. This has to follow AddParts, which gives the hull the same
  // order as the rest.
  rig.Part("hull").Get<SpriteRenderer>()->sortingOrder = CraneOrder::kHook;
  SetNightTint(rig, NightTint::Actor);
  AddSmoke(rig);
  const auto animator = rig.Add<Animator>(CargoShipStates());
  animator->randomPhase = true;
  SoundOn(animator, "Hello", "boat/horn_deep");
  SoundOn(animator, "Funny", "hero/giggle");
  SoundOn(animator, "Sad", "jingle/oops");
  SoundOn(animator, "Touch", "toy/honk");
  return animator;
}

// A floor with its top at kDeckY, a low wall at the left and a tall one at the right. The walls
// leave 4.6 free, from -3.15 to 1.45, enough for three blocks of 1.38 side by side but not four.
// They have no friction, so a block that touches one slides down instead of hanging on it.
void AddDeck(Object ship) {
  const Object deck = ship.AddChild(ConstantsBoat::cranGamePlatform);
  MakeSolid(AddBox(deck, {6.4f, 1}, {0, kDeckY - 0.5f}), 0.3f);
  MakeSolid(AddBox(deck, {0.2f, 1}, {-3.25f, kDeckY + 0.4f}), 0);
  MakeSolid(AddBox(deck, {1.7f, 2.6f}, {2.3f, kDeckY + 1.3f}), 0);
}

// Beside the ship rather than on it, since a touch on any part of the ship's body is the ship's.
void AddSwipe(Object island, Handle<ShipContainer> ship) {
  const Object area = island.AddChild("ShipSwipe", Vec2(ship->object.LocalPosition()));
  area.Add<LinkPosition>()->target = ship->object;
  EnableWhileOpen(island, AddTouchArea(area, {6.8f, 3.3f}, {0, -0.55f}));
  // Starts at y = 1.1, where the first area ends, and covers the right side of the ship. The space
  // above the open deck is left out of the swipe.
  EnableWhileOpen(island, AddTouchArea(area, {2, 3}, {2.4f, 2.6f}));
  const auto swipe = area.Add<ShipSwipe>();
  swipe->_ship = ship;
  swipe->_island = island.Get<Island>();
  swipe->onTouch.Add(ship->_animator, &Animator::SetTrigger, "Touch");
  swipe->_hint = MakeRig(area, "crane/swipe", Order::kFrontScenery);
  swipe->_hint.SetLocalPosition(Vec2(0, -0.9f));
  swipe->_hint.SetActive(false);
  SetNightTint(swipe->_hint, NightTint::None);
  AddLoopingClip(swipe->_hint, SwipeHintClip());
}

void AddSendOff(Handle<ShipContainer> ship) {
  const auto hearts = AddBurst(ship->object, "kit/heart", 12, {0.5f, 2.5f}, CraneOrder::kBubble);
  hearts->spread = 120;
  hearts->startSpeed = {3, 6};
  hearts->startSize = {0.5f, 0.9f};
  hearts->startLifetime = 1.4f;
  hearts->drag = 1.5f;
  ship->onSailOut.Add(hearts, &ParticleSystem::Play);
  SoundOn(ship->onSailOut, ship->object, "jingle/success");
}

}  // namespace

Handle<CraneBlocks> AddBlockPile(Object island, Vec2 foot) {
  const Object object = island.AddChild("CraneBlocks", foot + Vec2(0, 1.1f));
  AddBoxTrigger(object, {3, 2});
  const auto pile = object.Add<CraneBlocks>();
  // The lambda keeps its own copy of the view, which points into a string literal and so stays
  // valid for as long as the recipe is used.
  for (const std::string_view kind : kKinds)
    pile->_blockPrefabs.push_back({"Box " + std::string(kind), [kind] { return MakeBlock(kind); }});
  pile->_pickUpPosition = object.AddChild("PickUpPosition", {0, 1.4f});
  pile->_minPickUpDuration = 0.3f;
  pile->_sound = AddSounds(object, {"ui/pop"});
  AddPilePicture(island, foot)->_onTouch.Add(pile, &CraneBlocks::PickUp);
  return pile;
}

Handle<ShipContainer> AddCargoShip(Object island, Vec2 berth) {
  const Object object = island.AddChild("CargoShip", berth);
  // Kinematic, so that blocks landing on the deck cannot push the ship down or aside.
  object.Add<Rigidbody>()->type = BodyType::Kinematic;
  EnableWhileOpen(island, AddTouchArea(object, {6.2f, 6.8f}, {0.2f, 2.9f}));
  const auto ship = object.Add<ShipContainer>();
  // Comes before AddSwipe, which sends its touches to this animator.
  ship->_animator = AddShipPicture(object);
  ship->_xPositionOffset = 17;
  ship->_sailAwayDuration = 7;
  ship->_minDropDuration = 0.45f;
  std::vector<std::string> wishes;
  for (const std::string_view kind : kKinds) wishes.push_back(PictureOf(kind));
  ship->_speechBubble = AddWishBubble(object, {1.6f, 4.2f}, wishes, CraneOrder::kBubble);
  ship->_speechBubble->_fadeDuration = 0.5f;
  SoundOn(ship->onTap, object, "ui/tap");
  AddDeck(object);
  AddSwipe(island, ship);
  AddSendOff(ship);
  return ship;
}

}  // namespace boats
