/*
 * Assembles an island that a tap opens, and ties what happens on it to the events of its Island
 * component. MakeIsland builds the land and the component first, then the helpers add lighting,
 * road, boat zone and the hold on the boat. Callers afterwards use the functions for parts that
 * show, react or come forward while it is open, and these need that component on the island. The
 * foot and the touch area ask for no Island, so land that never opens can use them too.
 */
#include "content/islands/make_island.h"

#include "common/constants_boat.h"
#include "common/layers.h"
#include "content/parts/pictures.h"
#include "content/ride/world_layout.h"
#include "content/sky/night_looks.h"
#include "engine/physics/collider.h"
#include "engine/render/rig.h"
#include "ride/boat/boat_drag.h"
#include "ride/boat/boat_float.h"
#include "ride/islands/island.h"
#include "ride/islands/island_edges.h"
#include "ride/islands/island_rope.h"
#include "ride/islands/on_object_click.h"
#include "ride/islands/open_water_ahead.h"
#include "ride/zones/on_boat_detected.h"
#include "shell/camera/link_position_parallax.h"
#include "shell/camera/object_view.h"
#include "shell/camera/road_filler.h"

namespace boats {
namespace {

constexpr Vec3 kFarPlace{0, World::kWaterLevel + 0.08f, 1};
constexpr float kFarScale = 0.85f;
constexpr float kFootWidth = 10;  // Of the picture's top.

// From the left end of the land.
constexpr Vec2 kJetty{-1.9f, 0};
constexpr Vec2 kRopePost{0.7f, 0.6f};
// With the land's left end at -5, the boat lies at x -7.2 and the rope's post stands at -4.3.
constexpr Vec2 kBerth{-2.2f, 0.6f};

constexpr float kZoneHeight = 14;
constexpr float kScatterMargin = 4;

// The rope starts switched off, and MakeIsland hands it to the Island.
Handle<IslandRope> AddRope(Object island, Vec2 post) {
  const Object object = island.AddChild("Rope", post);
  AddLine(object, 0.09f, kRopeColor, ConstantsBoat::onSceneOrder + 1);
  const auto rope = object.Add<IslandRope>();
  rope->_count = 12;
  object.SetActive(false);
  return rope;
}

// Reaches the berth also when the island is small, so that the open button is back as soon as the island has closed.
void AddBoatZone(Object island, const IslandShape& shape) {
  // The zone shrinks with the island, and the division makes up for it: -5 becomes about -5.88,
  // which is -5 again at scale 0.85. A berth on the right is treated alike, but a plain right end
  // is left as it is.
  const float left = shape.left / kFarScale;
  const float right = shape.berth ? shape.berth->x / kFarScale : shape.right;
  const Object object = island.AddChild("BoatZone", {(left + right) / 2, 0});
  object.SetTag(ConstantsBoat::islandArea);
  AddBoxTrigger(object, {right - left, kZoneHeight});
  const auto zone = object.Add<OnBoatDetected>();
  zone->_boxSizing = true;
  const auto link = island.Get<LinkPositionIsland>();
  zone->_onBoatEnter.Add(link, &LinkPositionIsland::SetTargetIsland);
  zone->_onBoatExit.Add(link, &LinkPositionIsland::ResetTargetIsland);
}

void AddRoadLink(Object island, const IslandShape& shape) {
  // An island stands in the water and games measure it, so its link only puts it back after it was open.
  const auto link = island.Add<LinkPositionIsland>();
  link->xValue = link->yValue = 0;
  CullChildren(island, shape.right - shape.left);
  // The default shape keeps scatter out from -10.9 (land, jetty and margin) to 9. With a berth of
  // its own, the right end is counted from the berth instead of the land.
  AddIslandEdges(island, shape.left + kJetty.x - kScatterMargin,
                 (shape.berth ? shape.berth->x : shape.right) + kScatterMargin);
}

// The boat is looked up when the event fires, not when the island is built, so both instances must
// exist by then. Holding and releasing must come in pairs, or the boat stays frozen in x.
void HoldBoat(bool held) {
  BoatFloat::instance->SetEnabled(!held);
  BoatDrag::instance->rigid->freezeX = held;
}

// The boat only rises and falls at its berth. A current nearby would carry it out of the picture, and so would a finger
// that plays on the island, since that is also on the sea or the sky.
void KeepBoatStillWhileOpen(Handle<Island> island) {
  const auto water = island->object.Add<OpenWaterAhead>();
  // These listen to onOpen, not onOpenComplete, so that the boat is already held while the island
  // is still growing.
  island->onOpen.Add(island, &HoldBoat, true);
  island->onOpen.Add(water, &OpenWaterAhead::Clear);
  island->onClose.Add(island, &HoldBoat, false);
  island->onClose.Add(water, &OpenWaterAhead::Restore);
}

// At night, what a child plays with is as bright as the boat.
void LightUpWhileOpen(Handle<Island> island) {
  const auto tint = SetNightTint(island->object, NightTint::Scenery);
  island->onOpenComplete.Add(tint, [tint] { tint->night = NightTint::Actor; });
  island->onClose.Add(tint, [tint] { tint->night = NightTint::Scenery; });
}

}  // namespace

Object MakeIsland(std::string name, std::string_view picture, const IslandShape& shape) {
  const Object root = Object::Create(std::move(name));
  root.SetPosition(kFarPlace);
  // The left end of the land at the waterline, from which jetty, rope post and berth are measured.
  // A wider land moves them along.
  const Vec2 shore{shape.left, 0};
  AddIslandFoot(root, shape.left, shape.right, kFarScale);
  AddPart(root, picture, IslandOrder::kLand);
  if (!shape.berth) AddSprite(root, "kit/jetty", shore + kJetty, IslandOrder::kFront);

  const auto island = root.Add<Island>();
  island->_farScale = kFarScale;
  island->_onOpenOffset = {0, World::kWaterLevel - Island::kOpenBaseY, 0};
  island->_cameraPosition = root.AddChild("CameraPosition", shape.camera);
  island->_cameraZoomValue = shape.zoom;
  island->_islandOpenCameraZoomValue = shape.zoom + 1;
  island->_boatPosition = root.AddChild("BoatPosition", shape.berth.value_or(shore + kBerth));
  if (!shape.berth) island->_rope = AddRope(root, shore + kRopePost);
  island->objects = root.AddChild("Objects");

  // The box stands on the waterline: the default shape gives 10 x 6 around (0, 3).
  AddTouchArea(root, {shape.right - shape.left, shape.height}, {(shape.left + shape.right) / 2, shape.height / 2});
  root.Add<OnObjectClick>()->_onClick.Add(island, &Island::Open);
  LightUpWhileOpen(island);
  // This adds the LinkPositionIsland that AddBoatZone fetches, so it has to come first.
  AddRoadLink(root, shape);
  AddBoatZone(root, shape);
  KeepBoatStillWhileOpen(island);
  return root;
}

// The part is hidden at once, and stays so during the opening until onOpenComplete.
void ShowWhileOpen(Object island, Object part) {
  part.SetActive(false);
  island.Get<Island>()->onOpenComplete.Add(part, &Object::SetActive, true);
  island.Get<Island>()->onClose.Add(part, &Object::SetActive, false);
}

// Switches one component and leaves its object visible, as for a prop whose picture stays while
// its collider is off.
void EnableWhileOpen(Object island, Handle<Component> component) {
  component->SetEnabled(false);
  island.Get<Island>()->onOpenComplete.Add(component, &Component::SetEnabled, true);
  island.Get<Island>()->onClose.Add(component, &Component::SetEnabled, false);
}

void BringForwardWhileOpen(Object island, Object part, int order) {
  const auto group = part.Add<SortingGroup>();
  group->sortingOrder = IslandOrder::kFront;
  island.Get<Island>()->onOpenComplete.Add(group, [group, order] { group->sortingOrder = order; });
  island.Get<Island>()->onClose.Add(group, [group] { group->sortingOrder = IslandOrder::kFront; });
}

// The layer is set on the object itself, not on a child made for the box.
Handle<Collider> AddTouchArea(Object object, Vec2 size, Vec2 center) {
  object.SetLayer(Layers::kTouchable);
  return AddBoxTrigger(object, size, center);
}

void AddIslandFoot(Object island, float left, float right, float scale) {
  const Object foot = AddSprite(island, "distance/foot", {(left + right) / 2, -0.3f}, Order::kReef + 1);
  // The picture is 10 wide, so land 12 wide stretches it by 1.2. The height is divided by the
  // island's scale, which cancels the shrinking: 1 / 0.85 is about 1.18.
  foot.SetLocalScale(Vec2((right - left) / kFootWidth, 1 / scale));
  SetNightTint(foot, NightTint::Scenery);
  DeepenAtNight(foot);
}

// The stretch is kept twice, as two end points and as a clearing. Whoever changes one must change
// the other, as MoveIslandEnd does.
void AddIslandEdges(Object island, float left, float right) {
  const auto info = island.Add<GetIslandInfo>();
  info->_startPoint = island.AddChild("StartPoint", {left, 0});
  info->_endPoint = island.AddChild("EndPoint", {right, 0});
  const auto clearing = island.Add<RoadClearing>();
  clearing->Span({left, right});
  clearing->surfaceOnly = true;
}

void MoveIslandEnd(Object island, float by) {
  island.Get<GetIslandInfo>()->_endPoint.Translate({by, 0});
  const auto clearing = island.Get<RoadClearing>();
  // The middle moves by half so that the left edge stays. From -10.9 to 9 the width is 19.9 and
  // the middle -0.95; moved by 2, they are 21.9 and 0.05, which reaches from -10.9 to 11.
  clearing->width += by;
  clearing->middle += by / 2;
}

}  // namespace boats
