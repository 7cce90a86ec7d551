/*
 * Ends the road once the boat enters the trigger: EndRoad has it towed to its berth, OnParked
 * counts the road and lets the hero jump, and GetPhoto takes the picture and reloads the scene.
 * GetPhoto is reached through the chest's callback or, when the chest is not enabled, through a
 * timer after the jump. The steps are joined by timers rather than by the end of each movement, so
 * their durations must fit together. Static flags in BoatsGarrage and PortData tell the next scene
 * how to begin.
 */
#include "ride/road/finish.h"

#include "analytics/analytics_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "garage/sticker_chest.h"
#include "persistence/user_preferences.h"
#include "ride/boat/boat_drag.h"
#include "ride/boat/boats_animation.h"
#include "ride/boat_data.h"
#include "ride/cargo/drop_to_boat.h"
#include "ride/cargo/object_drag.h"
#include "ride/hero/hero.h"
#include "ride/port_data.h"
#include "ride/road/boats_garrage.h"
#include "ride/road/fireworks.h"
#include "shell/camera/link_position_camera.h"
#include "shell/camera/photograph.h"
#include "shell/scenes/scene_transition.h"

namespace boats {
namespace {

// OnParked comes this long after the trigger, whichever way the boat is towed. The direct tow
// takes all of it; levelling takes 2 + 3 = 5 s and leaves half a second to spare.
constexpr float kParkingSeconds = 5.5f;
// A boat farther than this from its ride height is levelled first.
constexpr float kLevelTolerance = 3;
constexpr float kLevellingSeconds = 2;
constexpr float kLevelledParkingSeconds = 3;
constexpr float kChestSeconds = 4;
constexpr float kJumpPower = 3;
constexpr float kJumpSeconds = 1;
constexpr float kCameraSeconds = 2;
constexpr float kPoseSeconds = 3;
constexpr float kPhotoSeconds = 4;

EventParams RoadParameters(Handle<BoatDrag> boat) {
  return {{"locationName", UserPreferences::Instance()->currentPort}, {"boat", boat->object.Name()}};
}

}  // namespace

void Finish::OnCreate() {
  const Handle<BoatDrag> boat = BoatDrag::instance;
  // After a mini-game the same road goes on, so the boat keeps its place.
  if (boat && !BoatData::instance->fromMiniGame) {
    boat->object.SetPosition(Vec3(_boatPosition.Position().x, boat->yPosition, 0));
    boat->ResetRigidbodyVelocity();  // It has been falling since the last road's water went.
  }
  // Static, so it is still true from the last road; without this the boat could not end another
  // one.
  isFinish = false;
}

void Finish::OnTriggerEnter(Handle<Collider> other) {
  // Loose cargo that drifts in is freed from its joint and switched off; it doesn't end the road.
  if (const auto loose = other->object.Get<ObjectDrag>()) {
    loose->DisableJoint();
    loose->SetActive(false);
    return;
  }
  const auto boat = other->object.Get<BoatDrag>();
  // SetBoatOnFinish sets isFinish, so entering the trigger again does not end the road twice.
  if (boat && other->object.HasTag(ConstantsBoat::boatTag) && !isFinish) EndRoad(boat);
}

void Finish::EndRoad(Handle<BoatDrag> boat) {
  const auto preferences = UserPreferences::Instance();
  preferences->OnMove = true;
  AnalyticsManager::Send("city_completeroad", RoadParameters(boat));
  preferences->TutorialSendEvent("tut_City_completeroad", RoadParameters(boat));
  _onFinish.Raise();
  // The static event reaches listeners that don't know this port, such as GameProgress and
  // StartButtonBoats.
  onFinish.Raise();
  SetBoatOnFinish(boat);
  Timeout(this, kParkingSeconds, [this, boat] { OnParked(boat); });
  _chest->EnabeChest({this, &Finish::GetPhoto});
}

void Finish::SetBoatOnFinish(Handle<BoatDrag> boat) {
  isFinish = true;
  boat->Finish();
  // Cleared so that the reloaded scene draws a new finish port and launches the boat from the
  // boathouse.
  BoatData::instance->fromMiniGame = false;
  if (DropToBoat::Instance) DropToBoat::Instance->BoatMassReset();
  MoveToFinishPoint(boat);
  LinkPositionCamera::Instance->boatOffsetEnabled = false;
  LinkPositionCamera::Instance->xLimitation = false;
  Hero::instance->canChangeActivityState = false;
  if (boat->boatAnimation) boat->boatAnimation->ResetState();
}

void Finish::MoveToFinishPoint(Handle<BoatDrag> boat) {
  Timeout(this, kChestSeconds, [this] { _chest->canOpen = true; });
  const Vec2 from = boat->object.Position2D();
  const Vec2 to(_boatPosition.Position().x, boat->yPosition);
  const auto park = [this, boat, to](float seconds) {
    // In the levelled case this runs from a timer, so the boat is checked again.
    if (boat) boat->JointMove(to.x, to.y, seconds, 0, false, false, _boatMoveCurve);
  };
  if (std::abs(from.y - to.y) <= kLevelTolerance) {
    park(kParkingSeconds);
    return;
  }
  // First to the ride height halfway along, then on to the berth. A boat at x 540, 5 below its
  // ride height, with the berth at 550, goes to 545 in 2 s and covers the rest in 3 s.
  boat->JointMove((from.x + to.x) / 2, to.y, kLevellingSeconds, 0, true, true);
  Timeout(this, kLevellingSeconds, [park] { park(kLevelledParkingSeconds); });
}

void Finish::OnParked(Handle<BoatDrag> boat) {
  if (!boat) return;
  const auto preferences = UserPreferences::Instance();
  if (boat->birdPlace) boat->DestroyGull();
  AnalyticsManager::Send("city_completefinal", RoadParameters(boat));
  preferences->SendMapProgress();
  // CanGiveFreeSticker measures this count and sets it back to 0 when it grants a sticker.
  preferences->SetTrackCounter(preferences->TrackCounter() + 1);
  HeroJumpOut(boat, RoadParameters(boat));
}

void Finish::HeroJumpOut(Handle<BoatDrag> boat, const EventParams& parameters) {
  const Handle<Hero> hero = Hero::instance;
  hero->Jump(_heroPosition.Position(), kJumpPower, kJumpSeconds, BoatDrag::instance->object, false);
  _onHeroJump.Raise();
  if (FinishFireworks2::instance) FinishFireworks2::instance->StartFireWorks();
  // Halfway through the jump the hero becomes a child of the landing place; the pose waits for the
  // full second, when he has landed.
  Timeout(this, kJumpSeconds / 2, [this, hero] { hero->object.SetParent(_heroPosition); });
  Timeout(this, kJumpSeconds, [this, hero] {
    hero->SetOnBoatOrder(false);
    PlayHeroRandomAnimation();
  });
  FollowHeroAshore(boat);
  // An enabled chest calls GetPhoto itself, so the timer would take a second picture and load the
  // scene twice.
  if (!_chest->IsEnabled()) CallLater("GetPhoto", kPoseSeconds, [this] { GetPhoto(); });
  UserPreferences::Instance()->TutorialSendEvent("tut_City_completefinal", parameters);
}

void Finish::FollowHeroAshore(Handle<BoatDrag> boat) {
  // The target starts at the boat and then glides to the hero, so the camera is led ashore instead
  // of being sent there at once.
  _cameraPosition.SetPosition(boat->object.Position());
  const Handle<LinkPositionCamera> camera = LinkPositionCamera::Instance;
  camera->SetTarget(_cameraPosition, true);
  camera->ChangeYOffset(_poseLift);
  camera->ZoomOut(Camera::Main()->orthographicSize, _poseZoom, kCameraSeconds);
  Tweens::Move(_cameraPosition, _heroPosition.Position(), kCameraSeconds);
}

void Finish::PlayHeroRandomAnimation() {
  Hero::instance->SetIntAnimation("random", Random::Range(0, 2));
  Hero::instance->SetBoolAnimation("isFinish", true);
}

void Finish::GetPhoto() {
  StartRoutine(PhotoThenNextRoad());
  PlayHeroRandomAnimation();
}

void Finish::OnDestroy() {
  // The boat outlives the scene, and a joint left on would tow it from the next road's start back to this finish.
  if (_mooredBoat) _mooredBoat->JointMove();
}

Routine Finish::PhotoThenNextRoad() {
  _mooredBoat = BoatData::instance->currentBoatDrag;
  // Holds the boat during the photograph. _mooredBoat is kept so that OnDestroy can let it go.
  _mooredBoat->joint->SetEnabled(true);
  Photograph::instance->ShowPhoto(0, kPhotoSeconds);
  co_await Seconds(kPhotoSeconds);
  SceneTransition::Instance()->LoadScene(Scenes::NameOf(object), 0);
  // This and the next flag are static and must be set before the new scene's first frame. Continue
  // brings the hero in on foot, and isFromMap = false makes this finish port the next start.
  BoatsGarrage::Continue = true;
  PortData::isFromMap = false;
}

}  // namespace boats
