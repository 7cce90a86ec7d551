/*
 * Fills a garage's row with boats, plays an intro scroll and hands the tapped boat over to the
 * ride. Show waits until the preferences exist, moves the pool's boats into list items and starts
 * Intro. Selecting is opened by the intro's end or by StopBoatScrollCoroutine. A tap that passes
 * CanSelect stores the boat and its garage, stops the row and loads the map, with input switched
 * off through SwipeScroll.
 */
#include "shell/outdoor/out_door_boats.h"

#include "analytics/analytics_manager.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "persistence/user_preferences.h"
#include "ride/boat/boat_view.h"
#include "ride/boat_data.h"
#include "shell/outdoor/custom_infinity_scroll_snap.h"
#include "shell/outdoor/swipe_scroll.h"
#include "shell/scenes/scene_transition.h"

namespace boats {
namespace {

constexpr float kPauseBeforeIntro = 0.5f;
constexpr int kBoatsPassedInIntro = 2;
constexpr float kPauseBeforeMap = 0.5f;
constexpr float kBoatZ = -1000;
constexpr Vec3 kBoatScale{185, 185, 1};

// In the row a boat is out of the simulation. Chosen, it is back in, and holds still until the ride launches it.
void HandOver(Object boat, GarageNameEnum garageName) {
  UserPreferences::Instance()->SetGarageName(garageName);
  BoatData::instance->SetBoatInMemory(boat);
  BoatData::instance->garageType = garageName;
  const auto body = boat.Get<Rigidbody>();
  body->SetKinematic(true);
  body->simulated = true;
}

}  // namespace

void OutDoorBoats::OnCreate() { _customInfinityScrollSnap = object.Get<CustomInfinityScrollSnap>(); }

void OutDoorBoats::ShowPelmo(Handle<ObjectsPool> boatsPool, GarageNameEnum garageName) {
  StartRoutine(Show(boatsPool, garageName));
}

Routine OutDoorBoats::Show(Handle<ObjectsPool> boatsPool, GarageNameEnum garageName) {
  currentGarrage = this;
  while (!UserPreferences::Instance()) co_await NextFrame();
  BuildList(boatsPool, garageName);
  // The row may be shown again while its earlier intro is still running; only one may drive the
  // scroll.
  StopRoutine(_showBoatsRoutine);
  _showBoatsRoutine = StartRoutine(Intro());
}

void OutDoorBoats::BuildList(Handle<ObjectsPool> boatsPool, GarageNameEnum garageName) {
  // The first show empties the pool, so later ones keep the row and the count from then.
  if (boatsPool->objectsCount() <= 0) return;
  _totalBoatsCount = boatsPool->objectsCount();
  while (const Object boat = boatsPool->Pop()) {
    const Object item = Instantiate(boatListItem);
    _customInfinityScrollSnap->AddChild(item, false);
    item.Get<Button>()->onClick.Add(this, &OutDoorBoats::OnTapBoat, item, boat, garageName);
    item.SetActive(true);
    boat.SetParentKeepingLocal(item);
    // Comes after the change of parent, because the place it sets is relative to the item.
    Seat(boat);
  }
  _customInfinityScrollSnap->InitScroll(1);
}

void OutDoorBoats::Seat(Object boat) {
  const auto view = boat.Get<BoatView>();
  boat.SetLocalPosition(Vec3(view->garageAnchorX, view->garageAnchorY, kBoatZ));
  boat.SetLocalEuler(Vec3(0));
  boat.SetLocalScale(kBoatScale);
  boat.Get<Rigidbody>()->simulated = false;
}

Routine OutDoorBoats::Intro() {
  co_await Seconds(kPauseBeforeIntro);
  int to = Random::Range(1, _totalBoatsCount);
  // The intro runs backwards over two boats and must not start beyond the last. Of five boats, 3
  // gives a glide from 5 to 3, while 4 would start at 6, so it becomes -1 and the glide runs from
  // 1 to -1, which is the same item as 4.
  if (to + kBoatsPassedInIntro > _totalBoatsCount) to -= _totalBoatsCount;
  _customInfinityScrollSnap->ShowItems(to + kBoatsPassedInIntro, to);
  // Waits out the glide by the clock, since the callback of ShowItems does not mark its end.
  co_await Seconds(CustomInfinityScrollSnap::kShowSeconds);
  AllowSelecting();
}

void OutDoorBoats::StopBoatScrollCoroutine() {
  StopRoutine(_showBoatsRoutine);
  // The stopped intro no longer gets to this call itself, and without it input would stay off.
  AllowSelecting();
}

void OutDoorBoats::AllowSelecting() {
  _canSelect = true;
  SwipeScroll::instance->EnableEventSystem();
}

// A boat chosen while the back key's switch is under way would be carried into the main menu.
bool OutDoorBoats::CanSelect() const {
  const auto carousel = SwipeScroll::instance;
  // The two carousel flags refuse a tap while a gate is closing or opening or the row is sliding.
  return _canSelect && !carousel->isAnimated && !carousel->isScrolled && !SceneTransition::IsSwitching();
}

void OutDoorBoats::OnTapBoat(Object item, Object boat, GarageNameEnum garageName) {
  const std::string garage = ToString(garageName);
  // Sent before the check, so refused taps are counted as well.
  AnalyticsManager::Send("outdoor_taponboat", {{"type", boat.Name()}, {"garage", garage}});
  if (!CanSelect()) return;
  UserPreferences::Instance()->TutorialSendEvent("tut_outdoor_taponopenedboat",
                                                 {{"boat", boat.Name()}, {"garage", garage}});
  HandOver(boat, garageName);
  // On a repeated show a tap can come during the intro, whose end would switch input back on while
  // the map is loading.
  StopRoutine(_showBoatsRoutine);
  _customInfinityScrollSnap->StopScroll();
  SceneTransition::Instance()->LoadScene(ConstantsBoat::mapScene, kPauseBeforeMap);
  // A further tap on this item must not hand the boat over twice.
  item.Get<Button>()->onClick.Clear();
  SwipeScroll::instance->DisableEventSystem();
}

}  // namespace boats
