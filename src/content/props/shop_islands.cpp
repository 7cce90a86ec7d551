// Two islands that hand out toys and sweets, and have places to put them down.
#include "content/islands/kit.h"
#include "content/islands/make_island.h"
#include "content/parts/clips.h"
#include "content/parts/playful.h"
#include "content/props/prop_parts.h"
#include "content/props/props.h"
#include "content/sound/sounds.h"
#include "content/toys/toys.h"
#include "content/zones/zone_parts.h"
#include "minigames/holders/drop_to_island.h"
#include "minigames/holders/object_on_shelf.h"
#include "minigames/holders/toy_removal.h"
#include "ride/islands/island.h"

namespace boats {
namespace {

using enum Property;

constexpr int kFurniture = IslandOrder::kThings + 1;
// Nearer things have the smaller z: the shop floor lies at 0.5 while the island is shut and at
// -0.5 once it is open.
constexpr float kForwardZ = -0.5f;
// Both beyond the view of the open island.
constexpr Rect kPlayArea{{-18, -8}, {14, 14}};
constexpr Rect kDeep{{-9, -7}, {6, -4.7f}};

// Its toys lie behind the island's touch area until that is open, and then before the scenery.
Object AddShopFloor(Object island) {
  // The floor must be a direct child of the island, since AddDropSpot and AddSweetMachine find the
  // island as its parent.
  const Object floor = island.AddChild("ShopFloor");
  SetLocalPositionZ(floor, -kForwardZ);
  island.Get<Island>()->onOpenComplete.Add(floor, &SetLocalPositionZ, floor, kForwardZ);
  island.Get<Island>()->onClose.Add(floor, &SetLocalPositionZ, floor, -kForwardZ);

  // Toys are removed on leaving the wide area, or on reaching the deep one. Both areas hang on one
  // object that is shown while the island is open, so nothing is tidied at other times.
  const Object tidying = island.AddChild("Tidying");
  AddArea(tidying, "PlayArea", kPlayArea).Add<ObjectsDestroyField>()->_event =
      ObjectsDestroyField::DestroyEvent::OnExit;
  AddArea(tidying, "Deep", kDeep).Add<ObjectsDestroyField>();
  ShowWhileOpen(island, tidying);
  return floor;
}

// The stand is drawn one layer behind the toy that is put on it. The spot itself sits at the
// drawing's "top" point, so another picture needs a point of that name.
void AddDropSpot(Object floor, std::string_view picture, Vec2 position, Template firstToy = {}) {
  const Object stand = AddSprite(floor, picture, position, IslandOrder::kFront - 1);
  const Object top = floor.AddChild("Top", position + ArtPoint(picture, "top"));
  const auto spot = AddArea(top, "DropSpot", Rect::Around({0, 0}, {0.7f, 1.6f})).Add<DropToIsland>();
  spot->_align = true;
  spot->_angle = 0;
  spot->_dropInOrder = IslandOrder::kFront;
  spot->_autoFillPrefab = std::move(firstToy);
  SoundOn(spot->onDropIn, top, "jingle/ding");
  spot->onDropIn.Add(AddShower(top, "kit/star", 9), &ParticleSystem::Play);

  // The order counts: when opening is complete the spot is switched on first and then filled. When
  // the island closes it is switched off again. A spot without a firstToy carries an empty
  // template.
  const auto island = floor.Parent().Get<Island>();
  island->onOpenComplete.Add(spot, &Component::SetEnabled, true);
  island->onOpenComplete.Add(spot, &DropToIsland::AutoFill);
  island->onClose.Add(spot, &Component::SetEnabled, false);
  AnswerTouch(stand, {{-0.8f, -0.2f}, {0.8f, 1.3f}}, "toy/drum");
  // The stand answers a finger while the island is open, and otherwise leaves touches to what lies
  // around it.
  EnableWhileOpen(island->object, stand.Get<Collider>());
}

// The layers go from back to front: the stall, then the hidden toys one above it, then the toys on
// offer one above those. The first pedestal starts without a toy, to have room for one, and the
// second is given a crown.
Object MakeToyShop() {
  const Object island = MakeIsland("IslandToyShop", "kit/base-grass");
  Furnish(island, {{"kit/tree", 2.9f, kBack, 1.15f}, {"kit/balloons", -3.7f, kBack, 1.15f}});
  const Object floor = AddShopFloor(island);
  const Object stall = floor.AddChild("Stall", {-0.8f, kGround + 0.1f});
  const Object picture = AddSprite(stall, "props/toy-stall", {}, kFurniture);
  AnswerTouch(picture, {{-2.5f, 3}, {2.5f, 4.8f}}, "island/doorbell");
  EnableWhileOpen(island, picture.Get<Collider>());
  AddShelfPair(stall, "props/toy-stall",
               ToyTemplates({"teddy", "rocket", "drum", "duck", "beach-ball", "robot", "car"}), kFurniture + 1,
               kFurniture + 2);
  AddDropSpot(floor, "props/pedestal", {2.45f, kGround - 0.15f});
  AddDropSpot(floor, "props/pedestal", {4.05f, kGround}, ToyTemplate("crown"));
  const Object egg = AddSurpriseEgg(floor, {-3.9f, kGround}, IslandOrder::kFront - 1);
  EnableWhileOpen(island, egg.GetInChildren<Collider>());
  return island;
}

// "ShouldSlide" is set from outside. Neither step waits for the end of a clip, and the way back
// has no blend, so the wheels stop at once when the belt does.
StateMachine MachineStates() {
  StateMachine machine = Alive(2, {{"machine", ScaleY, Sine(0.012f, 2, 1)}});
  Clip sliding = Loop(0.5f, {{"machine", ScaleY, Sine(0.04f, 0.5f, 1, 2)}, {"machine", Angle, Sine(1.5f, 0.5f)}});
  for (const char* wheel : {"wheel-0", "wheel-1", "wheel-2", "wheel-3"}) {
    sliding.tracks.push_back({wheel, Angle, Turning(-180, 0.5f)});
  }
  machine.State("Sliding", WithEyesShut(sliding));
  machine.Go("Calm", "Sliding").If("ShouldSlide");
  machine.Go("Sliding", "Calm").IfNot("ShouldSlide").Blend(0);
  return machine;
}

// The drawing's parts, the slider at its "hatch" and the goal at its "end" all hang on one place,
// so the machine can be moved as a whole. The sweets use the same layer hidden or shown, so they
// come out from behind the machine.
void AddSweetMachine(Object floor, Vec2 position) {
  constexpr const char* kDrawing = "props/sweet-machine";
  constexpr int kOnBelt = IslandOrder::kThings + 5;  // Before the wheels, and behind the machine.
  const Object place = floor.AddChild("SweetMachine", position);
  const Object machine = place.AddChild("Parts");
  AddParts(machine, kDrawing, IslandOrder::kThings);
  const auto slider = place.AddChild("Slider", ArtPoint(kDrawing, "hatch")).Add<ObjectOnSlider>();
  Stock(slider, ToyTemplates({"ice-cream", "cupcake", "doughnut", "cookie", "lollipop"}), kOnBelt, kOnBelt);
  slider->_duration = 1.1f;
  slider->sliderAnimator = AddBouncingAnimator(machine, MachineStates());
  // The goal is a child of the slider, which stands at the hatch, while "end" is measured from the
  // drawing's origin. Going through the world takes out that difference.
  slider->destinationPoint = slider->object.AddChild("End");
  slider->destinationPoint.SetPosition(place.ToWorld(ArtPoint(kDrawing, "end")));

  const Object island = floor.Parent();
  const auto rattle = AddSound(machine, "toy/ratchet");
  // A sweet may come onto the belt while no island is open, and then it does so without the
  // ratchet.
  slider->_onAdd.Add(rattle, [rattle] {
    if (Island::opened) rattle->PlaySound();
  });
  const auto touch = TriggerOnTouch(slider->sliderAnimator, {{-1.2f, 0}, {1.2f, 4.8f}}, "hero/giggle");
  // The touch area would otherwise take fingers that are meant for the closed island.
  EnableWhileOpen(island, touch->object.Get<Collider>());
}

// Laid out like the toy shop: one table is left without a toy, so that a sweet can be put down,
// and the other is given a watermelon.
Object MakeSweetShop() {
  const Object island = MakeIsland("IslandSweetShop", "kit/base-sand");
  Furnish(island,
          {{"kit/jungle", -0.2f, kBack, 0.9f}, {"kit/palm", 0.2f, kBack, -1.15f}, {"kit/parasol", 3.3f, kBack, 1.3f}});
  const Object floor = AddShopFloor(island);
  AddSweetMachine(floor, {-3.5f, kGround});
  AddDropSpot(floor, "props/table", {2.4f, kGround - 0.3f});
  AddDropSpot(floor, "props/table", {4.25f, kGround - 0.2f}, ToyTemplate("watermelon"));
  return island;
}

}  // namespace

Template ToyShopIsland() { return {"IslandToyShop", MakeToyShop}; }
Template SweetShopIsland() { return {"IslandSweetShop", MakeSweetShop}; }

}  // namespace boats
