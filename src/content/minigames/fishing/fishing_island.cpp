/*
 * Assembles the island where a hook on a line is cast among swimmers. MakeIsland gives the root
 * its Island component, whose open and close events drive the rest. They swap a waiting rod for
 * the playable one, exchange the heroes and turn the fishing on and off. FishingContentController
 * holds the rod, the hook and the area, while the area holds the lanes, the slots and the
 * templates that swim there. The parts are built in the order rod, hook, area, as each needs the
 * one before it.
 */
#include "content/minigames/fishing/fishing_island.h"

#include "common/constants_boat.h"
#include "common/layers.h"
#include "content/islands/kit.h"
#include "content/islands/make_island.h"
#include "content/minigames/fishing/angler.h"
#include "content/minigames/fishing/catches.h"
#include "content/minigames/game_heroes.h"
#include "content/parts/clips.h"
#include "content/parts/pictures.h"
#include "content/sound/place_sounds.h"
#include "content/sound/sounds.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/rig.h"
#include "minigames/fishing/fishing_area_controller.h"
#include "minigames/fishing/fishing_content_controller.h"
#include "minigames/fishing/fishing_draggable_hook.h"
#include "minigames/fishing/fishing_rod.h"
#include "ride/islands/island.h"

namespace boats {
namespace {

// The land lies to the left of the origin and ends in a pier. The boat lies to the right and faces it.
const IslandShape kShape{
    .left = -8.9f, .right = 0.4f, .camera = {0.5f, 0.65f}, .zoom = 6.3f, .berth = Vec2(5.7f, 0.6f)};
constexpr Vec2 kAnglerFeet{-1.2f, 1.12f};
constexpr Vec2 kRodHolder{-0.9f, 1.3f};
// With the rod at kRodHolder the hook hangs at (-0.9 + 2.64, 1.3 + 0.1) = (1.74, 1.4), past the
// island's right edge at 0.4 and so over the water.
constexpr Vec2 kHookRest{2.64f, 0.1f};  // From the grip.
constexpr float kHookGrabRadius = 1.1f;
constexpr int kRodOrder = IslandOrder::kFront - 1;

// The lines are longer than the widest view, so that nothing is seen to appear.
constexpr float kHalfLine = 15.8f;
constexpr float kLineDepths[] = {-1.6f, -3.1f, -4.6f};
constexpr int kSlotsPerLine = 6;
// Taken off the number of slots to give the limit on collecting objects.
constexpr int kMostJunk = 4;

// clang-format off
const Pieces kScenery = {
    {"kit/jungle", -6.6f, 0.95f, 0.8f}, {"kit/palm", -6.8f, 0.85f, -0.8f}, {"fishing/shack", -4.6f, 0.8f, 0.85f},
    {"kit/bush", -6.4f, 0.5f, 0.8f}, {"fishing/pail", -2.6f, 1.12f, 0.9f}, {"kit/rock", -8.4f, 0.1f, -0.9f},
    {"seabed/shell", -4.2f, 0.25f, 0.7f}};
// clang-format on

Clip Dangling() {
  // The worm swings three times to each swing of the hook. Both counts are whole, so the loop
  // closes without a jerk.
  return Loop(2.4f, {{"float", Property::Angle, Sine(7, 2.4f)}, {"worm", Property::Angle, Sine(12, 2.4f, 0, 3)}});
}

// The pole, its line and what hangs on it. Gives the hook's object.
Object AddTackle(Object rod, int lineOrder) {
  const Object picture = MakeRig(rod, "fishing/rod", kRodOrder);
  // A child of the rod and not of its picture, so that the hook can move without the pole.
  const Object hook = rod.AddChild("Hook", kHookRest);
  AddLoopingClip(MakeRig(hook, "fishing/hook", lineOrder), Dangling());
  SetNightTint(rod, NightTint::Actor);

  const auto line = rod.Add<FishingLine>();
  line->_pole = picture.Part("pole");
  line->_reel = picture.Part("reel");
  // Hung on the pole itself, so the end of the line follows when the pole turns.
  line->_tip = line->_pole.AddChild("Tip", ArtPoint("fishing/rod", "tip"));
  line->_hookEye = hook.AddChild("Eye", ArtPoint("fishing/hook", "eye"));
  line->_line = AddLine(rod, 0.05f, Color::Hex(0xFFF6E3), lineOrder - 1);
  return hook;
}

// While the island is closed a rod stands on the pier, to show what is played here.
void AddWaitingRod(Object island) {
  // The extra level is needed because culling switches the island's own children. It would
  // otherwise undo what onOpen and onClose set on the rod.
  const Object rod = island.AddChild("Stand").AddChild("WaitingRod", kRodHolder);
  AddTackle(rod, kRodOrder);
  island.Get<Island>()->onOpen.Add(rod, &Object::SetActive, false);
  island.Get<Island>()->onClose.Add(rod, &Object::SetActive, true);
}

// On a body of its own, or the hook would hear of the water twice.
Handle<Collider> AddBarb(Object hook) {
  const Object barb = hook.AddChild(ConstantsBoat::fishingHookTrigger);
  const auto body = barb.Add<Rigidbody>();
  body->SetKinematic(true);
  body->sweepsTriggers = true;
  return AddCircleTrigger(barb, 0.3f);
}

Handle<FishingDraggableHook> AddHook(Object rod) {
  // The haze lies at kSwimmerOrder - 1, the line at + 1 and the hook at + 2, so line and hook pass
  // in front of the swimmers.
  const Object object = AddTackle(rod, kSwimmerOrder + 2);
  object.SetLayer(Layers::kTouchable);
  // Wide and centred above the hook, for a finger. The barb, with a radius of 0.3, is what touches
  // the water and the swimmers.
  AddCircleTrigger(object, kHookGrabRadius, {0, 0.45f});

  const auto hook = object.Add<FishingDraggableHook>();
  hook->rigid = object.Add<Rigidbody>();
  hook->rigid->gravityScale = 0;  // It hangs on its line.
  hook->hookTrigger = AddBarb(object);
  // AddTackle has to run first, as it creates this part.
  hook->_rodBasePoint = rod.Part("Tip");
  hook->_hookBasePoint = object;
  hook->_hookRotationSpeed = 14;
  hook->_maxMoveDuration = 1.2f;
  hook->_boundary = {{-11, -9}, {9, -1.2f}};
  hook->_dropWaypointsOffset = {Vec2(0.7f, 0.25f), Vec2(1.5f, 1.1f)};
  hook->_source = AddLoop(object, "fishing/reel");
  hook->_source->playOnEnable = false;
  AddSounds(object, {"water/plop", "fishing/splash"})->clip = AudioClip::Find("jingle/collect");
  SoundOn(hook->onCast, rod, "ui/swish");
  return hook;
}

void AddLane(Handle<FishingAreaController> area, int index) {
  // Lanes 0 and 2 run left and lane 1 runs right. The slots carry the same index as their lane,
  // which ties the two lists together.
  const Object water = area->object;
  const float y = kLineDepths[index];
  area->movementLines.push_back({index, water.AddChild("LeftEdge", {-kHalfLine, y}),
                                 water.AddChild("RightEdge", {kHalfLine, y}),
                                 index % 2 == 0 ? LineDirection::Left : LineDirection::Right});
  // Shifts each lane by a third of the gap between slots, so the swimmers do not line up in
  // columns. The gap is 31.6 / 6 = 5.27. The first slots stand at x = -14.92, -13.17 and -11.41
  // for lanes 0, 1 and 2.
  const float stagger = (static_cast<float>(index) + 0.5f) / std::size(kLineDepths);
  for (int i = 0; i < kSlotsPerLine; ++i) {
    const float x = Lerp(-kHalfLine, kHalfLine, (static_cast<float>(i) + stagger) / kSlotsPerLine);
    const auto slot = water.AddChild("Slot", {x, y}).Add<FishingSlot>();
    slot->lineIndex = index;
    area->slots.push_back(slot);
  }
}

Handle<FishingAreaController> AddArea(Object game) {
  const Object water = game.AddChild("FishingArea", {kShape.camera.x, 0});
  // Covers y from -6 to 0.4, over the full length of the lanes.
  AddTouchArea(water, {2 * kHalfLine, 6.4f}, {0, -2.8f});
  SetNightTint(AddSprite(water, "fishing/haze", {0, -0.5f}, kSwimmerOrder - 1), NightTint::Scenery);
  const auto area = water.Add<FishingAreaController>();
  for (int i = 0; i < std::ssize(kLineDepths); ++i) AddLane(area, i);
  area->_objectHorizontalSpeed = 1.15f;
  // Must follow the loop that fills the slots. Three lanes of 6 give 18, so the limit is 18 - 4 =
  // 14.
  area->_maxCollectingObjectsCount = static_cast<int>(area->slots.size()) - kMostJunk;
  area->_collectingObjects = Catches();
  area->_penalizingObjects = Junk();
  return area;
}

void AddGame(Object root) {
  // Culling switches the island's own children, so what the game switches stands a level below.
  const Object holder = root.AddChild("Game");
  const auto angler = AddAngler(holder, kAnglerFeet, kRodOrder + 1);
  const auto game = root.Add<FishingContentController>();
  game->fishingRod = holder.AddChild("Rod", kRodHolder).Add<FishingRod>();
  game->fishingHook = AddHook(game->fishingRod->object);
  game->fishingHook->onCast.Add(angler, &FishingHero::SetTriggerAnimation, "Cast");
  game->fishingArea = AddArea(holder);
  game->fishingArea->fishingHook = game->fishingHook;
  game->fishingArea->fishingHero = angler;

  const auto island = root.Get<Island>();
  // Registers Initialize and EnableHero ahead of RebindAnimator and EnableFishing, which deal with
  // a hero already in place.
  SwapHeroesWhileOpen(root, angler);
  island->onOpenComplete.Add(angler, &FishingHero::RebindAnimator);
  island->onOpenComplete.Add(game, &FishingContentController::EnableFishing);
  island->onClose.Add(game, &FishingContentController::DisableFishing);
  island->onClose.Add(game->fishingArea, &FishingAreaController::ResetTouchBegan);
  island->onClose.Add(game->fishingArea, &FishingAreaController::ResetDropToBoat);
}

Object MakeFishingIsland() {
  const Object root = MakeIsland("IslandFishing", "fishing/land", kShape);
  Furnish(root, kScenery);
  AddWaitingRod(root);
  AddGame(root);
  AddIslandTune(root, "fishing/tune");
  return root;
}

}  // namespace

Template FishingIsland() { return {"IslandFishing", MakeFishingIsland}; }

}  // namespace boats
