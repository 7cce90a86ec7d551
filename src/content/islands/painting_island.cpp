/*
 * Builds the paint shop as one object that takes taps as a whole. It has no Island component, so
 * helpers that hook to opening, such as Furnish, cannot be used on it; its scenery comes from
 * AddPieces instead. The shop's animator is the link between the parts: a tap and the boat's
 * arrival both set off its jump.
 */
#include "content/islands/painting_island.h"

#include "common/constants_boat.h"
#include "content/islands/kit.h"
#include "content/islands/make_island.h"
#include "content/parts/clips.h"
#include "content/parts/named_motions.h"
#include "content/parts/playful.h"
#include "content/ride/world_layout.h"
#include "content/sound/sounds.h"
#include "engine/render/rig.h"
#include "minigames/mini_game.h"
#include "ride/islands/on_object_click.h"
#include "ride/zones/on_boat_detected.h"
#include "shell/camera/object_view.h"
#include "shell/camera/road_filler.h"

namespace boats {
namespace {

constexpr const char* kName = "IslandPainting";
constexpr float kHalfWidth = 5;
constexpr float kHeight = 6.5f;

Object MakePaintingIsland() {
  const Object root = Object::Create(kName, {0, World::kWaterLevel});
  // The scale is 1 because this land is not shrunk, so the foot keeps its height.
  AddIslandFoot(root, -kHalfWidth, kHalfWidth, 1);
  AddSprite(root, "kit/base-grass", {0, 0}, IslandOrder::kLand);
  const Object shop = MakeRig(root, "islands/paint-shop", IslandOrder::kThings);
  shop.SetLocalPosition(Vec2(0, kGround));
  AnimateByPartNames(shop);
  const auto animator = AddIdleAndJump(shop, Blinking(3.5f), Bounce(0.3f));
  AddPieces(root,
            {{"garage/cans", -3.6f, kGround - 0.1f, 0.8f}, {"kit/flowers", 4}, {"kit/flowers", -1.9f, 0.5f, 0.7f}},
            IslandOrder::kFront);
  CullChildren(root, 2 * kHalfWidth);

  AddTouchArea(root, {2 * kHalfWidth, kHeight}, {0, kHeight / 2});
  // The boat sets off the same jump as a tap, but without the doorbell.
  root.Add<OnBoatDetected>()->_onBoatEnter.Add(animator, &Animator::SetTrigger, "Jump");
  const auto click = root.Add<OnObjectClick>();
  click->_onClick.Add(animator, &Animator::SetTrigger, "Jump");
  SoundOn(click->_onClick, root, "island/doorbell");
  root.Add<MiniGame>()->_sceneToLoad = ConstantsBoat::garageScene;
  root.Add<RoadClearing>()->width = 2 * kHalfWidth;
  return root;
}

}  // namespace

Template PaintingIsland() { return {kName, MakePaintingIsland}; }

}  // namespace boats
