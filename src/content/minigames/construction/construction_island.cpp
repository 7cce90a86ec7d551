/*
 * Builds the boatyard island: scenery, a yard with the builder, a bench with a sliding conveyor,
 * the spot where the boat is put together, and a stand with a ring. Small helpers add one piece
 * apiece, and MakeConstructionIsland calls them in a fixed order and joins the pieces through
 * events. They share the ConstuctorManager: AddManager fills in its settings, AddBuilder gives it
 * the hero, and the conveyor is stored in it before the parts are stood on the belt. Opening the
 * island also narrows the touch mask of the one TouchTargetDispatcher, and closing it puts the
 * general mask back.
 */
#include "content/minigames/construction/construction_island.h"

#include "common/layers.h"
#include "content/heroes/hero_states.h"
#include "content/heroes/heroes.h"
#include "content/islands/kit.h"
#include "content/islands/make_island.h"
#include "content/minigames/construction/boat_parts.h"
#include "content/minigames/wish_bubble.h"
#include "content/ride/world_layout.h"
#include "content/sound/sounds.h"
#include "content/toys/toys.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/rig.h"
#include "minigames/construction/drag_ship_side.h"
#include "minigames/construction/hero_drag.h"
#include "minigames/construction/wheel_platform.h"
#include "minigames/construction/yard_scenery.h"
#include "ride/cargo/collectible_object_position.h"
#include "ride/cargo/object_drag.h"
#include "ride/islands/island.h"
#include "shell/touch/touch_target_dispatcher.h"

namespace boats {
namespace {

constexpr IslandShape kShape{.camera = {-1.4f, 1}, .zoom = 6.3f};
constexpr Vec2 kBoathouse{1.1f, kGround};
constexpr Vec2 kCradle{1.35f, kGround + 0.25f};
// The boat's origin sits 0.3 + 0.88 = 1.18 above the cradle's, which leaves the keel 0.3 above it.
// The seat, the hint, the confetti and the manager's spot are all placed from this point, so they
// move with it.
constexpr Vec2 kSpot = kCradle + Vec2(0, 0.3f + kKeelDepth);
constexpr Vec2 kSeat = kSpot + Vec2(-1.2f, -0.05f);
constexpr Rect kBuildingZone{{-1.4f, 0.9f}, {5.2f, 6}};
constexpr Vec2 kBuilderHome{-3.3f, kGround - 0.15f};
constexpr Vec2 kThought = kBuilderHome + Vec2(-0.6f, 2.3f);
constexpr Vec2 kRingStand{5.9f, 1};
constexpr Vec2 kRingOnStand{0, 0.6f};
constexpr HeroDesign kBeaver{GarageNameEnum::None, "Builder", "construction/beaver", 0.95f};

// The conveyor runs across the foot of the view, however wide that is.
constexpr Vec2 kBeltTop{kShape.camera.x, -3.85f};
constexpr float kBenchLength = 48;
// A left and a right end, not a point. The bench covers -24 to 24, so the belt spans it as long as
// the conveyor stands between x = -78 and x = 26 on the bench; a longer slide needs a longer belt.
constexpr Vec2 kBeltEnds{-50, 102};
constexpr float kRollerSpacing = 1.5f;

// Triggers start the short acts from any state, while IsHeld and IsOnBoat are lasting conditions:
// the builder dangles for as long as IsHeld is set and goes back to Idle when it clears.
std::shared_ptr<const StateMachine> BuilderStates() {
  StateMachine machine;
  AddActs(machine, FigureActs());
  machine.GoFromAny("JumpToBoat").OnTrigger("Land");
  machine.GoFromAny("Jump").OnTrigger("Jump");
  machine.GoFromAny("Hellow").OnTrigger("Greet");
  machine.GoFromAny("Joy").OnTrigger("Cheer");
  machine.Go("Idle", "LookToTheSide").OnTrigger("Show");
  machine.Go("Jump", "Rising").AtEnd(0.5f);
  machine.Go("Rising", "Finish1").AtEnd(2);
  machine.Go("Idle", "Finish1").If("IsOnBoat");
  // A jump or a landing is not in this list, so being held does not break into either.
  for (const char* state : {"Idle", "Hellow", "Joy", "LookToTheSide"}) machine.Go(state, "Dangling").If("IsHeld");
  machine.Go("Dangling", "Idle").IfNot("IsHeld");
  AddSignsOfLife(machine);
  return std::make_shared<const StateMachine>(machine);
}

// Reads the manager's _baseScale, so AddManager must have run. In return the manager gets the
// hero, the seat and the home; all three are children of the yard, so their local positions can be
// compared directly.
void AddBuilder(Object island, Object yard, Handle<ConstuctorManager> manager) {
  const Object builder = MakeFigure(kBeaver, yard, YardOrder::kBuilder, BuilderStates());
  builder.SetLocalPosition(kBuilderHome);
  builder.SetLocalScale(Vec2(manager->_baseScale));
  builder.Add<Rigidbody>()->SetKinematic(true);
  builder.Add<HeroDrag>();
  EnableWhileOpen(island, AddTouchArea(builder, {2, 2.6f}, {0, 1.3f}));
  // While the island is open the dispatcher looks at this layer alone, so on another one the
  // builder could not be picked up.
  builder.SetLayer(Layers::kBoatyard);

  manager->hero = builder;
  manager->heroPos = yard.AddChild("Seat", kSeat);
  manager->_initHero = yard.AddChild("BuilderHome", kBuilderHome);
  const std::vector<std::string> wishes = {"construction/wish-sailer", "construction/wish-flyer",
                                           "construction/wish-diver"};
  manager->speechBubble = AddWishBubble(island, kThought, wishes, IslandOrder::kFront, true);
}

// Tiles the picture instead of stretching it: the width is the distance between the ends, 102 + 50
// = 152 for the belt, and the height stays the picture's own. The sprite is placed at the left
// end, so the picture needs its pivot on its left edge.
void AddStrip(Object parent, std::string_view picture, Vec2 ends, float y) {
  const Object strip = AddSprite(parent, picture, {ends.x, y}, YardOrder::kConveyor);
  const auto renderer = strip.Get<SpriteRenderer>();
  renderer->drawMode = SpriteDrawMode::Tiled;
  renderer->size = {ends.y - ends.x, renderer->sprite.Bounds().Height()};
}

// Fence, bench and rollers belong to the bench and stay put. The belt belongs to the returned
// conveyor, so moving that object slides the belt and the parts standing on it.
Object AddConveyor(Object bench, float startX) {
  constexpr float kBeltThickness = 0.32f;
  constexpr Vec2 kEnds{-kBenchLength / 2, kBenchLength / 2};
  AddStrip(bench, "construction/fence", kEnds, 0);
  AddStrip(bench, "construction/bench", kEnds, -kBeltThickness);
  const Object conveyor = bench.AddChild("Conveyor", {startX, 0});
  AddStrip(conveyor, "construction/belt", kBeltEnds, 0);

  const auto rollers = bench.AddChild("Rollers", {0, -kBeltThickness - 0.3f}).Add<ConveyorRollers>();
  rollers->_conveyor = conveyor;
  // From -24 in steps of 1.5 this makes 32 rollers, the last at 22.5.
  for (float x = kEnds.x; x < kEnds.y; x += kRollerSpacing) {
    AddSprite(rollers->object, "construction/roller", {x, 0}, YardOrder::kConveyor);
  }
  return conveyor;
}

void AddHint(Object yard, Handle<ConstuctorManager> manager) {
  const Object outlines = yard.AddChild("Hint", kSpot);
  Clip pulse{.length = 1.4f, .loop = true};
  // Besides the sprite, each call adds a track to the shared clip, so the clip may be attached
  // only after the last part. The scale swings by 0.035 around 1, not around 0.
  const auto add = [&](const std::string& part, int order = YardOrder::kHint) {
    pulse.tracks.push_back({part, Property::Scale, Sine(0.035f, pulse.length, 1)});
    return AddPart(outlines, "construction/outlines#" + part, order);
  };
  const auto hint = outlines.Add<BuildingHint>();
  hint->_manager = manager;
  hint->_body = add("body");
  hint->_mast = add("mast");
  hint->_propeller = add("propeller");
  hint->_builder = add("builder");
  // As a child of the builder's outline, the arrow is shown, hidden and moved together with it.
  add("arrow", YardOrder::kEffects).SetParent(hint->_builder);
  AddLoopingClip(outlines, pulse);
}

Handle<ParticleSystem> AddConfetti(Object yard) {
  const auto confetti = AddBurst(yard, "kit/star", 26, kSpot, YardOrder::kEffects);
  confetti->sprites.push_back(Sprite::Find("kit/heart"));
  confetti->spread = 130;
  confetti->startSpeed = {5, 10};
  confetti->startSize = {0.4f, 0.75f};
  confetti->startLifetime = {1.3f, 2};
  confetti->spin = {-200, 200};
  confetti->gravity = 0.5f;
  confetti->drag = 1.2f;
  return confetti;
}

// The cradle takes a run-up and shoves the boat off.
void AddLaunch(Object yard) {
  AddSprite(yard, "construction/cradle", kCradle, YardOrder::kHint);
  StateMachine machine;
  machine.State("Building");
  // The cradle rests until 0.2 s, draws back by 0.5, is 1.3 forward at 1.3 s and is home again at
  // 3 s. The state does not loop, so a "Hit" that stays set launches once; clearing it readies the
  // cradle for the next boat.
  machine.State("Launch", {.length = 3,
                           .tracks = {{"cradle", Property::X, {{0.2f, 0}, {0.85f, -0.5f}, {1.3f, 1.3f}, {3, 0}}}},
                           .events = {{0.15f, "Cheer"}}});
  machine.Go("Building", "Launch").If("Hit");
  machine.Go("Launch", "Building").IfNot("Hit");
  const auto animator = yard.Add<Animator>(machine);
  animator->keepStateOnDisable = true;
  // This "Cheer" is an event of the yard's own clip. The builder's "Cheer" is a trigger on his
  // animator, pulled when a part is fitted.
  animator->On("Cheer", AddConfetti(yard), &ParticleSystem::Play);
  SoundOn(animator, "Cheer", "jingle/fanfare");
}

// Looks for the Island above the stand, so the stand must already hang on the island. The ring is
// kinematic and a trigger, so it neither falls off nor pushes anything.
Object MakeRing(Handle<WheelPlatform> stand) {
  const Object ring = ToyTemplate("life-ring").build();
  ring.SetLocalPosition(kRingOnStand);
  ring.Get<Rigidbody>()->SetKinematic(true);
  ring.Get<Collider>()->isTrigger = true;
  ring.Get<CollectibleObjectPosition>()->SetOnIsland(true);
  const auto drag = ring.Get<ObjectDrag>();
  // The count is added last, so that it comes after the new ring is made and the dragged one is
  // marked as off the island.
  drag->_onDrag.Add(stand, &WheelPlatform::CreateNewWheel, ring);
  drag->_onDrag.Add(drag, &ObjectDrag::SetOnIslandOff);
  drag->_onDrag.Add(stand->object.GetInParent<Island>(), &Island::CheckObjectsCount);
  return ring;
}

Object AddRingStand(Object island) {
  const auto stand = AddSprite(island, "construction/stand", kRingStand, IslandOrder::kFront).Add<WheelPlatform>();
  // The recipe captures the stand and can therefore be set only once the stand exists. It is kept
  // there so that further rings can be built the same way as this first one.
  stand->_wheel = {"LifeRing", [stand] { return MakeRing(stand); }};
  Instantiate(stand->_wheel, stand->object);
  return stand->object;
}

Handle<ConstuctorManager> AddManager(Object yard) {
  const Object zone = yard.AddChild("BuildingZone", kBuildingZone.Center());
  zone.SetTag(ConstantsBoat::shipSideTag);
  AddBoxTrigger(zone, kBuildingZone.Size());

  const auto manager = yard.AddChild("BuildingSpot", kSpot).Add<ConstuctorManager>();
  manager->_waitForMove = 1;
  manager->_baseScale = 0.95f;
  manager->sound = AddSounds(manager->object, {"ui/pop", "ui/pop_low", "ui/pop_high"});
  manager->sound->clip = AudioClip::Find("construction/conveyor");
  return manager;
}

// The dispatcher is shared with the rest of the game, so a mask set on opening has to be undone on
// closing, or touches elsewhere would stay dead.
void LimitTouchTargets(LayerMask mask) { TouchTargetDispatcher::Instance->_touchMask = mask; }

// A toy or a fish that is hidden behind a part would otherwise take the finger.
void GiveTheYardTheFinger(Object island, Object yard) {
  constexpr float kBeforeTheSea = -4;
  SetLocalPositionZ(yard, kBeforeTheSea);
  island.Get<Island>()->onOpen.Add(island, &LimitTouchTargets, MaskOf(Layers::kBoatyard));
  island.Get<Island>()->onClose.Add(island, &LimitTouchTargets, Layers::kTouchMask);
}

// The order matters: the builder reads the manager's scale, the parts need the conveyor, and the
// loop over the parts needs the manager's hero.
Object MakeConstructionIsland() {
  const Object root = MakeIsland("IslandConstruction", "kit/base-quay", kShape);
  Furnish(root, {{"kit/jungle", -2.9f, kGround, 0.9f}});
  AddSprite(root, "construction/boathouse", kBoathouse, IslandOrder::kThings);
  Furnish(root, {{"construction/toolbox", 4.4f, kGround - 0.2f, 0.85f}});

  const Object yard = root.AddChild("Yard");
  BringForwardWhileOpen(root, yard, Order::kFrontScenery + 1);
  GiveTheYardTheFinger(root, yard);
  AddLaunch(yard);
  const auto manager = AddManager(yard);
  AddBuilder(root, yard, manager);
  const Object bench = yard.AddChild("Bench", kBeltTop);
  manager->constuctor = AddConveyor(bench, manager->_initOffSetOfConveer);
  for (const auto& part : AddBoatParts(manager->constuctor)) {
    part->onFitted.Add(manager->hero.Get<Animator>(), &Animator::SetTrigger, "Cheer");
  }
  for (const Object part : {bench, AddRingStand(root)}) ShowWhileOpen(root, part);
  AddHint(yard, manager);

  const auto island = root.Get<Island>();
  // The yard is reset as soon as the island opens, but the conveyor is set going only when the
  // opening is complete.
  island->onOpen.Add(manager, &ConstuctorManager::OnOpenReseter);
  island->onOpenComplete.Add(manager, &ConstuctorManager::MoveDepartment, true, PartType::None);
  island->onClose.Add(manager, &ConstuctorManager::ResetConveer);
  return root;
}

}  // namespace

Template ConstructionIsland() { return {"IslandConstruction", MakeConstructionIsland}; }

}  // namespace boats
