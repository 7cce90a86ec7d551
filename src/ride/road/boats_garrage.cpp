/*
 * Opens the boathouse at the start of a road and sends the boat and the hero out of it. The launch
 * is a chain of timers: Launch, Select, a second for the door, SailOut, and then OnSailedOut as
 * the callback of the boat's run. On a road that follows another, WalkHeroIn plays first, and the
 * launch waits longer for it. After a mini-game there is no launch at all.
 */
#include "ride/road/boats_garrage.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "persistence/user_preferences.h"
#include "ride/birds/bird_flying.h"
#include "ride/boat/boat_drag.h"
#include "ride/boat_data.h"
#include "ride/hero/hero.h"
#include "ride/hero/stalking_eyes.h"
#include "ride/road/start_button_boats.h"
#include "shell/camera/link_position_camera.h"

namespace boats {
namespace {

constexpr float kLaunchDelay = 0.5f;
// Leaves room for the whole of WalkHeroIn: 0.5 s of looking around, 1.5 s of running and 1 s of
// camera movement make 3. The tow starts after 0.5 s and ends at 2.7 s. If any of these grows,
// this must grow too.
constexpr float kContinueLaunchDelay = 3;
constexpr float kDoorSeconds = 1;
constexpr float kLookAroundSeconds = 0.5f;
constexpr float kWalkInSeconds = 1.5f;
constexpr float kTowInSeconds = 2.2f;
constexpr float kRunOutSeconds = 1;
constexpr float kCameraHeightAtDoor = 0.98f;

}  // namespace

void BoatsGarrage::OnFirstFrame() {
  Input::SetMultiTouchEnabled(true);
  _wall.SetActive(true);
  if (BoatData::instance->fromMiniGame) {
    BoatData::instance->ExitFromColoring();
    // SailOut, which sets this on a launch, does not run on this path.
    LinkPositionCamera::Instance->xLimitation = true;
  } else {
    InitializeBoatFromGarrage();
  }
  if (BirdFlying::instance) BirdFlying::instance->InitializeBird();
}

void BoatsGarrage::InitializeBoatFromGarrage() {
  // The flag is static and survives the scene, so reading it also clears it; otherwise later
  // launches would walk the hero in as well.
  const bool fromContinue = std::exchange(Continue, false);
  if (fromContinue) StartRoutine(WalkHeroIn());
  Timeout(this, fromContinue ? kContinueLaunchDelay : kLaunchDelay, [this, fromContinue] { Launch(fromContinue); });
}

void BoatsGarrage::AddHero() {
  // Both WalkHeroIn and Select come here, so on a continued road the second call finds the hero
  // already there and adds no other.
  if (!Hero::instance) Instantiate(heroPrefab, _heroStartPosition.Position(), _heroStartPosition.Parent());
}

Routine BoatsGarrage::WalkHeroIn() {
  AddHero();
  const Handle<Hero> hero = Hero::instance;
  const Handle<LinkPositionCamera> camera = LinkPositionCamera::Instance;
  hero->SetOnBoatOrder(false);
  SetPositionXY(hero->object, _heroContinuePosition.Position2D());
  camera->target = hero->object;
  SetPositionXY(camera->object, hero->object.Position2D());
  hero->PlayAnimation(hero->LookToTheSide);
  co_await Seconds(kLookAroundSeconds);
  hero->Run(0, kWalkInSeconds, false);
  TowBoatIn();
  co_await Seconds(kWalkInSeconds);
  camera->target = nullptr;
  // Without a target the camera moves no followers, and the sky would catch up in one jump at the launch.
  Tweens::MoveY(camera->object, kCameraHeightAtDoor, 1).OnUpdate(camera, &LinkPosition::UpdateSubscribes);
}

// The launch stands the boat behind the door; were it still at the quay, the child would see it vanish.
void BoatsGarrage::TowBoatIn() {
  const Handle<BoatDrag> boat = BoatData::instance->currentBoatDrag;
  if (!boat) return;
  boat->sortingGroup->sortingOrder = ConstantsBoat::behindDoorOrder;
  boat->JointMove(0, boat->yPosition, kTowInSeconds, 0, false, false, Curve{{0, 0}, {1, 1}});
}

void BoatsGarrage::Launch(bool fromContinue) {
  const Handle<BoatData> data = BoatData::instance;
  _onOpen.Raise();
  UserPreferences::Instance()->OnMove = false;
  data->SetBoatActive();
  data->BoatInit();
  data->currentBoatDrag->SetTouchable(false);
  Select(data->currentBoatDrag, fromContinue);
  data->ClearBoatDropper();
}

void BoatsGarrage::Select(Handle<BoatDrag> boat, bool fromContinue) {
  AddHero();
  _garageDoor->Play(_garageOpen);
  Timeout(this, kDoorSeconds, [this, boat, fromContinue] { SailOut(boat, fromContinue); });
}

void BoatsGarrage::SailOut(Handle<BoatDrag> boat, bool fromContinue) {
  // The door took a second, and the boat may be gone by now. Then the chain ends here, and OnShow
  // is not raised.
  if (!boat) return;
  boat->ResetFrequency();
  boat->Run(_boatRunPosition.Position().x, boat->yPosition, {this, &BoatsGarrage::OnSailedOut, boat, fromContinue});
  Hero::instance->Run(_heroJumpPosition.Position().x, kRunOutSeconds, true);
  _garageDoor->Play(_garageClose);
  // Takes the place of the behindDoorOrder that TowBoatIn gave the boat, now that it comes out.
  boat->sortingGroup->sortingOrder = ConstantsBoat::onSceneOrder;
  LinkPositionCamera::Instance->xLimitation = true;
}

void BoatsGarrage::OnSailedOut(Handle<BoatDrag> boat, bool fromContinue) {
  StartButtonBoats::OnShow.Raise();
  StalkingEyes::OnStartStalking.Raise();
  BoatData::instance->onScenePositionY = boat->yPosition;
  if (fromContinue) Timeout(this, 1, [] { onBoatsReLoaded.Raise(); });
}

}  // namespace boats
