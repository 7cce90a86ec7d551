/*
 * Builds the endless row of boats that the player scrolls through outdoors, and the pool of boats
 * that fills it. Each list item is an unseen page with a BoatBerth, which greets on a press and
 * leaps on a click. The row, its items and the boats are made separately: the row keeps a template
 * for its items, and MakeBoatPool returns boats switched off and quietened.
 */
#include "content/outdoor/boat_row.h"

#include "content/boats/boats.h"
#include "content/outdoor/harbour.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "ride/boat/boats_animation.h"
#include "shell/outdoor/boat_berth.h"
#include "shell/outdoor/custom_infinity_scroll_snap.h"

namespace boats {
namespace {

// Converts the canvas to world size: a page of 1100 by 930 is about 7.3 by 6.2 world units.
constexpr float kCanvasUnitsPerUnit = 150;
constexpr float kRideHeight = 0.95f;  // Higher than at sea, so that no wave hides a face.
constexpr Vec2 kPage{1100, 930};      // A BoatView's anchor lies in its middle.
constexpr float kRowY = -735;
constexpr float kWidestScreen = 12000;
// A wide screen shows five places, and the row must wrap round out of sight.
constexpr int kCopiesOfEachBoat = 2;

// An image with no alpha is not seen, but as a raycast target it still catches touches.
void TakeTouches(Object object) {
  const auto image = object.Add<Image>();
  image->color.a = 0;
  image->raycastTarget = true;
}

Object MakeListItem(Handle<Water> water) {
  const Object item = AddRect({}, "BoatItem", kPage)->object;
  TakeTouches(item);
  const auto berth = item.Add<BoatBerth>();
  berth->water = water;
  berth->restHeight = kRideHeight;
  const auto button = item.Add<Button>();
  button->onPress.Add(berth, &BoatBerth::Greet);
  button->onClick.Add(berth, &BoatBerth::Leap);
  return item;
}

// Until the launch. The animation would take this height for the sea floor, and smoke would hide the next boat.
void Quieten(Handle<BoatsAnimation> animation, const BoatDesign& design) {
  animation->SetEnabled(false);
  if (design.exhaust != Exhaust::Smoke) return;
  // Only the smoke is switched off here; boats with another exhaust keep their particles.
  for (const auto& smoke : animation->particle) smoke->object.SetActive(false);
}

}  // namespace

Object MakeBoatRowCanvas() {
  const auto canvas = AddCanvas("BoatRows", OutdoorOrder::kBoats, false);
  canvas->object.Add<CanvasScaler>()->referenceHeight = kOutdoorViewHeight * kCanvasUnitsPerUnit;
  canvas->Arrange();
  return canvas->object;
}

Handle<OutDoorBoats> AddBoatRow(Object canvas, Handle<Water> water) {
  const Object row = AddRect(canvas, "BoatRow", kPage, {0, kRowY})->object;
  // Far wider than the page, so that a drag can begin anywhere across the screen.
  TakeTouches(AddRect(row, "DragArea", {kWidestScreen, kPage.y})->object);
  const auto view = row.Add<ScrollView>();
  view->content = AddRect(row, "Boats", kPage);
  view->content->pivot = Anchor::kLeft;
  view->content->Place(Anchor::kLeft, {0, 0});
  view->decelerationRate = 0.02f;
  row.Add<EndlessScroll>();
  view->onValueChanged.Add(row.Add<CustomInfinityScrollSnap>(), &CustomInfinityScrollSnap::OnScrollValueChange);

  const auto boats = row.Add<OutDoorBoats>();
  // The handle is captured by value, as items are made after this function has returned.
  boats->boatListItem = {"BoatItem", [water] { return MakeListItem(water); }};
  row.SetActive(false);
  return boats;
}

Handle<ObjectsPool> MakeBoatPool(GarageNameEnum garage) {
  const auto pool = Object::Create("BoatPool").Add<ObjectsPool>();
  // Copies are the outer loop, so designs A, B and C are stored as A, B, C, A, B, C, and a boat's
  // twin is a whole set away.
  for (int copy = 0; copy < kCopiesOfEachBoat; ++copy) {
    for (const BoatDesign& design : BoatsOf(garage)) {
      const Object boat = MakeBoat(design);
      boat.Get<SortingGroup>()->sortingOrder = OutdoorOrder::kBoats;
      Quieten(boat.Get<BoatsAnimation>(), design);
      boat.SetActive(false);
      pool->poolObjects.push_back(boat);
    }
  }
  return pool;
}

}  // namespace boats
