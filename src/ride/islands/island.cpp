/*
 * Moves an island between its far place on the road and its near, opened state. Opening and
 * closing each have two halves: the request changes the shared `opened` handle at once, and the
 * step handed to the flash later does the visible work. Because `opened` is shared by all islands,
 * a second one cannot open until the first has been asked to close.
 */
#include "ride/islands/island.h"

#include <algorithm>
#include <utility>

#include "analytics/analytics_manager.h"
#include "common/constants_boat.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "persistence/user_preferences.h"
#include "ride/boat/boat_drag.h"
#include "ride/boat_data.h"
#include "ride/islands/island_rope.h"
#include "shell/camera/link_position_camera.h"
#include "shell/camera/link_position_parallax.h"
#include "shell/camera/photograph.h"

namespace boats {
namespace {

constexpr float kCloseZoomShare = 0.7f;
constexpr float kCloseZoomDuration = 0.5f;
constexpr float kSinkingMass = 5;
constexpr float kSinkingTime = 2;

// "Reef(Clone)" gives "Reef". A name without the suffix comes back whole, since `find` then
// returns npos.
std::string TemplateName(Object copy) { return copy.Name().substr(0, copy.Name().find("(Clone)")); }

}  // namespace

void Island::OnCreate() {
  _collider = object.Get<Collider>();
  _link = object.Get<LinkPositionIsland>();
  _initialScale = object.LocalScale();
  object.SetLocalScale(_initialScale * _farScale);
  _isMiniGame = std::ranges::count(ConstantsBoat::miniGamesNames, TemplateName(object)) > 0;
}

void Island::Open() {
  // Also stops a repeated tap while the flash is still running from starting a second opening.
  if (opened) return;
  opened = this;
  SendEvent(_isMiniGame ? EventState::MiniGameStart : EventState::IslandOpen);
  Photograph::instance->Flash({this, &Island::OpenStep});
}

void Island::Close() {
  if (!opened) return;
  if (_isMiniGame) SendEvent(EventState::MiniGameComplete);
  Photograph::instance->Flash({this, &Island::CloseStep});
  opened = nullptr;
}

void Island::Close(Action action) {
  _action = std::move(action);
  Close();
}

void Island::CloseIsland() {
  if (opened) opened->Close();
}

void Island::OpenStep() {
  onOpenAction.Raise();
  SetOnRoad(false);
  onOpen.Raise();
  // The height is set, not added to: with the default offset y becomes -1 + 0.5 = -0.5, wherever
  // the island stood. CloseStep takes off the offset alone, which leaves y at -1.
  object.SetPosition(WithY(object.Position(), kOpenBaseY) + _onOpenOffset);
  object.SetLocalScale(_initialScale);
  LinkPositionCamera::Instance->SetTarget(_cameraPosition.Position2D());
  LinkPositionCamera::Instance->ZoomOut(_islandOpenCameraZoomValue, _cameraZoomValue, _cameraZoomDuration);
  MoorBoat();
  onOpenComplete.Raise();
}

void Island::MoorBoat() {
  const auto boat = BoatDrag::instance;
  if (!boat) return;
  boat->StopBoatMove();
  boat->object.SetPosition(_boatPosition.Position2D());
  if (!_rope) return;
  _rope->target = boat->ropePosition;
  _rope->object.SetActive(true);
}

void Island::CloseStep() {
  onCloseAction.Raise();
  onClose.Raise();
  object.SetPosition(object.Position() - _onOpenOffset);
  object.SetLocalScale(_initialScale * _farScale);
  if (_rope) {
    _rope->target = nullptr;
    _rope->object.SetActive(false);
  }
  if (BoatDrag::instance) BoatDrag::instance->LinkCamera(false);
  LinkPositionCamera::Instance->ZoomOut(kCloseZoomShare, kCloseZoomDuration);
  SetOnRoad(true);
  // Emptied before the call, so the action runs for one closing only. The island is already back
  // on the road by then, but onCloseComplete has not been raised.
  std::exchange(_action, nullptr)();
  onCloseComplete.Raise();
}

void Island::SetOnRoad(bool onRoad) {
  if (_collider) _collider->SetEnabled(onRoad);
  if (_link) _link->SetEnabled(onRoad);
}

void Island::CheckObjectsCount() {
  // With the default maximum, nine objects are left alone and the tenth makes one sink. The check
  // for zero keeps a maximum of 0 from picking a child of an empty holder.
  if (!objects || objects.ChildCount() == 0 || objects.ChildCount() < objectsMaxCount) return;
  const Object surplus = objects.Child(Random::Range(0, objects.ChildCount()));
  if (const auto body = surplus.Get<Rigidbody>()) body->mass = kSinkingMass;
  surplus.DestroyAfter(kSinkingTime);
}

void Island::SendEvent(EventState state) const {
  if (state == EventState::IslandOpen) return AnalyticsManager::Send("tapon_Island", {{"name", TemplateName(object)}});
  const auto preferences = UserPreferences::Instance();
  AnalyticsManager::Send(state == EventState::MiniGameStart ? "minigame_start" : "minigame_complete",
                         {{"game", object.Name()},
                          {"boat", preferences->currentBoat},
                          {"garage", ToString(BoatData::instance->garageType)},
                          {"locationName", preferences->currentPort}});
}

}  // namespace boats
