/*
 * Assembles the crane island: quay, gantry with its driver, a hook that hangs from a carriage, the
 * pile of blocks and the cargo ship. MakeCraneIsland builds the pieces first and then links them,
 * with the hook in the middle: it knows the pile, the ship and the driver, and pile and ship know
 * it in return. Catching, dropping and sailing out reach the faces and the driver as events.
 * Closing the island resets the carriage, the ship and the pile, so that the next visit starts
 * afresh.
 */
#include "content/minigames/crane/crane_island.h"

#include "content/islands/kit.h"
#include "content/islands/make_island.h"
#include "content/minigames/crane/crane_animations.h"
#include "content/minigames/crane/crane_cargo.h"
#include "content/minigames/game_heroes.h"
#include "content/parts/pictures.h"
#include "content/sound/place_sounds.h"
#include "content/sound/sounds.h"
#include "engine/physics/physics.h"
#include "engine/render/rig.h"
#include "minigames/crane/crane_hero.h"
#include "minigames/crane/crane_rigging.h"
#include "minigames/crane/hook.h"
#include "minigames/crane/hook_base.h"
#include "ride/islands/island.h"
#include "ride/islands/open_water_ahead.h"
#include "ride/scenery/island_prop.h"

namespace boats {
namespace {

// A 4:3 screen just holds the boat at the jetty and the ship.
constexpr IslandShape kShape{.left = -3.4f, .right = 3.4f, .height = 7.5f, .camera = {1.4f, 3.9f}, .zoom = 7.3f};
constexpr std::string_view kGantry = "crane/gantry";
constexpr Vec2 kPile{1.25f, kGround + 0.05f};
constexpr Vec2 kBerth{7, 0};
constexpr float kShipBow = 10.4f;
constexpr float kFarScale = 0.8f;  // Keeps the giraffe's horns in the ride's view.
constexpr Vec2 kCarriage{4.4f, 6.62f};
// Takes its x from the carriage, so that the cable starts out hanging straight down.
constexpr Vec2 kHookStart{kCarriage.x, 3.5f};

// Stretches a box sideways so that it runs from left to the ship's bow, and leaves its height
// alone. For the island's own box that is 10.4 + 3.4 = 13.8 wide around x = 3.5. The object's own
// x is taken off because a collider's offset counts from its object.
void ReachToBow(Handle<BoxCollider> area, float left) {
  area->size.x = kShipBow - left;
  area->offset.x = (kShipBow + left) / 2 - area->object.LocalPosition().x;
}

// The ship belongs to the island: a tap on it opens the game, and nothing is scattered onto it.
void TakeInTheShip(Object island) {
  ReachToBow(island.Get<BoxCollider>(), kShape.left);
  // Dividing by the far scale makes up for the island being shown smaller: -3.4 / 0.8 = -4.25,
  // which is back at -3.4 once scaled. The extra 0.5 is a margin.
  ReachToBow(island.Part("BoatZone").Get<BoxCollider>(), kShape.left / kFarScale - 0.5f);
  MoveIslandEnd(island, kShipBow - kShape.right);
  island.Get<OpenWaterAhead>()->_buoyFreeReach = kShipBow;
}

Handle<Animator> AddGantry(Object island) {
  const Object gantry = island.AddChild("Gantry");
  AddParts(gantry, kGantry);
  // Hidden parts are included, since a clip can switch them on later and they would then show up
  // at the wrong depth.
  for (const auto& part : gantry.GetAllInChildren<SpriteRenderer>(Include::Inactive))
    part->sortingOrder = CraneOrder::kGantry;
  // Must follow the loop above, which would overwrite it. The driver at -37 now sits between the
  // gantry at -38 and these two at -36.
  for (const char* part : {"lever", "cab-front"})
    gantry.Part(part).Get<SpriteRenderer>()->sortingOrder = CraneOrder::kBeforeDriver;
  SetNightTint(gantry, NightTint::Actor);
  const auto animator = gantry.Add<Animator>(CraneFaceStates());
  const Object giraffe = island.AddChild("Giraffe");
  EnableWhileOpen(island, AddTouchArea(giraffe, {2.8f, 9}, {-2.2f, 5}));
  const auto prop = giraffe.Add<IslandProp>();
  prop->_onTouch.Add(animator, &Animator::SetTrigger, "Glad");
  SoundOn(prop->_onTouch, giraffe, "island/toot");
  return animator;
}

Handle<CraneHero> AddDriver(Object island) {
  // The art point can be used as a place on the island because the gantry stands at the island's
  // origin. Moving the gantry would leave the driver behind.
  const Object seat = island.AddChild("Driver", ArtPoint(kGantry, "driver"));
  seat.SetLocalScale(Vec2(0.95f));
  const auto driver = seat.Add<CraneHero>();
  driver->_heroDatum = GameHeroes({.order = CraneOrder::kDriver, .states = CraneDriverStates()});
  SwapHeroesWhileOpen(island, driver);
  return driver;
}

// Sets up what carriage and hook have in common; Part must be a component with _source and _clip.
// Both are handed the same audio source, so they share one rail sound instead of having one each.
template <class Part>
Handle<Part> AddCranePart(Object island, std::string name, Vec2 place, Rect touch, Handle<AudioSource> rail) {
  const Object object = island.AddChild(std::move(name), place);
  SetNightTint(object, NightTint::Actor);
  const auto part = object.Add<Part>();
  part->_source = rail;
  part->_clip = AudioClip::Find("crane/rail");
  EnableWhileOpen(island, part);
  EnableWhileOpen(island, AddTouchArea(object, touch.Size(), touch.Center()));
  return part;
}

// Looks up the wheels by name, so the carriage's picture must have been added before.
void AddRigging(Object carriage, Object hook) {
  const auto rigging = carriage.Add<CraneRigging>();
  rigging->_hook = hook;
  rigging->_wheels = {carriage.Part("wheel-left"), carriage.Part("wheel-right")};
  rigging->_cable = AddLine(carriage, 0.1f, kInkColor, CraneOrder::kCable);
}

Handle<Hook> AddHookAndCarriage(Object island) {
  const auto rail = island.AddChild("Rail").Add<AudioSource>();
  const auto carriage = AddCranePart<HookBase>(island, "Carriage", kCarriage, {{-1.1f, -0.35f}, {1.1f, 1.5f}}, rail);
  MakeRig(carriage->object, "crane/carriage", CraneOrder::kHook);
  // Its touch area takes in a hanging block.
  const auto hook = AddCranePart<Hook>(island, "CraneHook", kHookStart, {{-1, -2.1f}, {1, 0.75f}}, rail);
  hook->object.Add<Rigidbody>()->type = BodyType::Kinematic;
  // The catching trigger sits on a child with its own name, 0.6 below the hook's origin, apart
  // from the larger area that takes the finger.
  EnableWhileOpen(island, AddCircleTrigger(hook->object.AddChild(ConstantsBoat::cranGameHook, {0, -0.6f}), 0.45f));
  hook->_blockPosition = hook->object.AddChild("BlockPosition", {0, -1.6f});
  hook->_boundary = {.minX = -4.2f, .maxX = 3.25f, .minY = -2.5f, .maxY = 0.1f};
  hook->_hookBaseMinX = -3.9f;
  // Carriage and hook refer to each other, so both must exist before either link is made.
  hook->_hookBase = carriage;
  carriage->_hook = hook;
  AddRigging(carriage->object, hook->object);

  const auto face = MakeRig(hook->object, "crane/hook", CraneOrder::kHook).Add<Animator>(CraneFaceStates());
  hook->onCatch.Add(face, &Animator::SetTrigger, "Glad");
  SoundOn(hook->onCatch, hook->object, "crane/catch");
  SoundOn(hook->onDrop, hook->object, "ui/swish");
  return hook;
}

// A block that falls behind the pile is back in it; one that falls into the sea sinks out of sight.
void AddDestroyers(Object island) {
  const Object destroyer = island.AddChild(ConstantsBoat::cranGameBoxDestroyer);
  AddBoxTrigger(destroyer, {5.4f, 0.6f}, {-0.6f, 0});
  AddBoxTrigger(destroyer, {50, 2}, {12, -5.9f});
  ShowWhileOpen(island, destroyer);
}

Object MakeCraneIsland() {
  const Object root = MakeIsland("Crane", "crane/quay", kShape);
  root.Get<Island>()->_farScale = kFarScale;
  TakeInTheShip(root);
  const auto gantry = AddGantry(root);
  const auto hook = AddHookAndCarriage(root);
  const auto pile = hook->blocksContainer = AddBlockPile(root, kPile);
  const auto ship = hook->shipContainer = AddCargoShip(root, kBerth);
  // Closes the circle: the hook was given pile and ship as they were made, and now both get the
  // hook.
  pile->hookDrag = ship->_hook = hook;
  hook->_craneHero = AddDriver(root);
  // The gantry is glad about a catch and a drop alike, while the hook's own face answers only to a
  // catch.
  hook->onCatch.Add(gantry, &Animator::SetTrigger, "Glad");
  hook->onDrop.Add(gantry, &Animator::SetTrigger, "Glad");
  // Reads the hook's _craneHero, so the driver has to be added first. "Wave" is the trigger that
  // the driver's states answer with Waving.
  ship->onSailOut.Add(hook->_craneHero, &CraneHero::PlayAnimation, "Wave");
  AddDestroyers(root);
  AddIslandTune(root, "crane/tune");

  Event<>& onClose = root.Get<Island>()->onClose;
  onClose.Add(hook->_hookBase, &HookBase::ResetOnIslandClose);
  onClose.Add(ship, &ShipContainer::ResetShip);
  onClose.Add(pile, &CraneBlocks::ClearList);
  return root;
}

}  // namespace

Template CraneIsland() { return {"Crane", MakeCraneIsland}; }

}  // namespace boats
