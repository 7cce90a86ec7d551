/*
 * Takes a boat through a ride: into the scene, along the road by touch, and on to the finish, the
 * photograph and the next road. SailTo does most of the work, in rounds of taking hold, holding
 * on, letting go and coasting, until the boat has passed its goal or the finish flag is set. The
 * steps keep no state of their own and read the game's singletons anew, so the boat must exist
 * before a step that asks for its position.
 */
#include "support/ride_steps.h"

#include "content/boats/boats.h"
#include "content/ride/world_layout.h"
#include "persistence/user_preferences.h"
#include "ride/boat/boat_float.h"
#include "ride/boat_data.h"
#include "ride/port_data.h"
#include "ride/road/boats_manager.h"
#include "ride/road/finish.h"
#include "shell/camera/photograph.h"
#include "shell/touch/touch_system.h"
#include "support/outdoor_steps.h"

namespace boats {
namespace {

constexpr float kSlowestSpeed = 3;
constexpr float kPatienceSeconds = 15;
constexpr float kBreathSeconds = 0.5f;
constexpr float kLongerThanATap = 0.6f;

void PutBoatInMemory(Player& player, const std::string& name) {
  const BoatDesign& chosen = FindBoat(name);
  const Object boat = MakeBoat(chosen);
  BoatData::instance->SetBoatInMemory(boat);
  BoatData::instance->garageType = chosen.garage;
  player.Frames();
  BoatData::instance->SetBoatInactive();
}

std::vector<Physics::Hit> HitsAt(const Spot& spot) {
  // The touch system's own mask is used, so the search covers the layers that a finger would.
  return HitsUnder(spot.Pixels(), TouchSystem::instance->touchMask);
}

// At the screen's edge below the buttons, where nothing that can be dragged would take the finger.
Spot PushSpot(float direction) {
  // A direction of 1 gives 0.97 of the screen's width, and -1 gives 0.03.
  const auto atHeight = [=](float height) { return Spot::OnScreen({0.5f + 0.47f * direction, height}); };
  const auto takesDrags = [](const Physics::Hit& hit) { return bool(hit.object.Get<IDragTouchable>()); };
  for (const float height : {0.74f, 0.62f, 0.25f}) {
    if (std::ranges::none_of(HitsAt(atHeight(height)), takesDrags)) return atHeight(height);
  }
  // The last resort is taken without a look at what lies there.
  return atHeight(0.1f);
}

// A place on the boat that no toy covers.
std::optional<Spot> BareSpotOfTheBoat() {
  for (const float y : {-0.3f, 0.4f, 1.f}) {
    for (const float x : {0.f, -1.f, 1.f, -1.8f, 1.8f}) {
      const Spot spot = Spot::InWorld(BoatPosition() + Vec2(x, y));
      const auto hits = HitsAt(spot);
      // The boat must be the first hit. If it comes later in the list, something else lies over it
      // at this spot.
      if (spot.IsOnScreen() && !hits.empty() && hits.front().object == TheBoat()->object) return spot;
    }
  }
  return std::nullopt;
}

void TakeHold(Player& player, Steering steering, float direction) {
  if (steering == Steering::HoldWater) {
    player.Press(PushSpot(direction));
    player.Wait(kLongerThanATap);  // On an island, a tap would open it.
    return;
  }
  GrabBoat(player);
  // The finger goes to 0.85 of the width for a direction of 1 and to 0.15 for -1, and stays down
  // there for the hold that follows.
  player.MoveTo(Spot::OnScreen({0.5f + 0.35f * direction, 0.5f}), 0.3f);
}

bool HasHold(Steering steering) {
  return steering == Steering::Drag ? TheBoat()->isDraging : BoatFloat::instance->Floating;
}

// Looks every 3 seconds, five times at most, and gives up early when the boat has moved less than
// one unit since the last look. That way a boat that is stuck gets a new grip instead of using up
// the whole deadline.
void HoldOnWhileItMoves(Player& player, const std::function<bool()>& done) {
  constexpr float kLookSeconds = 3;
  for (int look = 0; look * kLookSeconds < kPatienceSeconds; ++look) {
    const float before = BoatPosition().x;
    if (player.WaitUntil(done, kLookSeconds) || std::abs(BoatPosition().x - before) < 1) return;
  }
}

}  // namespace

Handle<BoatDrag> TheBoat() { return BoatData::instance->currentBoatDrag; }

Vec2 BoatPosition() { return TheBoat()->object.Position2D(); }

void ReachRide(Player& player, const RideChoice& choice) {
  player.ReachMainMenu();
  player.Wait(1);
  player.Tap("PlayButton");
  PickBoat(player, choice.boat);
  player.Wait(1);
  player.Tap(ToString(choice.port));
  player.AwaitScene(ConstantsBoat::boatScene);
}

void JumpToRide(Player& player, const RideChoice& choice) {
  player.Await("the start to be over", [] { return Scenes::ActiveIndex() > 0; });
  PutBoatInMemory(player, choice.boat);
  // These are set before the jump, so that they are in place when the scene loads.
  BoatData::instance->fromMiniGame = false;
  PortData::isFromMap = true;
  PortData::portToLoad = UserPreferences::Instance()->currentPort = ToString(choice.port);
  player.JumpTo(ConstantsBoat::boatScene);
}

void AwaitLaunch(Player& player) {
  player.Await("the launch", [] { return TheBoat()->isBoatSelected && TheBoat()->isTouchable; });
}

void StartRide(Player& player, const RideChoice& choice) {
  JumpToRide(player, choice);
  AwaitLaunch(player);
}

void GrabBoat(Player& player) {
  // After the finish the boat need not become touchable again, so the finish flag ends this wait
  // too.
  player.Await("the boat to be free", [] { return TheBoat()->isTouchable || Finish::isFinish; });
  // Where toys hide all of it, the finger takes one of them away.
  player.Press(BareSpotOfTheBoat().value_or(Spot::InWorld(BoatPosition())));
}

void SailTo(Player& player, float x, Steering steering) {
  const float direction = Sign(x - BoatPosition().x);
  // The time allowed grows with the distance: 60 units give 60 / 3 + 15 = 35 seconds for all
  // rounds together.
  const float deadline = Time::Now() + std::abs(x - BoatPosition().x) / kSlowestSpeed + kPatienceSeconds;
  // The direction is fixed at the start, so passing the goal counts as arriving. On the way from
  // 10 to 40 the boat at 41 gives (40 - 41) * 1 = -1, and on the way back the boat at 9 gives (10
  // - 9) * -1 = -1.
  const auto arrived = [=] { return Finish::isFinish || (x - BoatPosition().x) * direction <= 0; };
  while (!arrived()) {
    if (Time::Now() > deadline) {
      throw std::runtime_error(fmt::format("the boat is stuck at ({}, {})", BoatPosition().x, BoatPosition().y));
    }
    // A bubble may take the boat out of the hand, or a sling hold it until the finger lifts; then the child starts
    // anew.
    TakeHold(player, steering, direction);
    HoldOnWhileItMoves(player, [&] { return arrived() || !HasHold(steering) || !TheBoat()->isTouchable; });
    player.Release();
    // The boat may coast over the goal in this half second, which saves another grip.
    player.WaitUntil(arrived, kBreathSeconds);
    // The result is ignored on purpose: if the boat is still held after the default 10 seconds,
    // the loop goes on and the deadline decides.
    player.WaitUntil([&] { return arrived() || TheBoat()->isTouchable; });
  }
}

void Brake(Player& player) {
  player.Tap(Spot::OnScreen({0.1f, 0.3f}));
  player.Wait(1.5f);
}

void PutBoatAt(Player& player, float x) {
  // It leaves its zones now: after the jump they may be culled before they notice, and an island would keep the camera.
  const auto hull = TheBoat()->object.Get<Collider>();
  hull->SetEnabled(false);
  hull->SetEnabled(true);
  TheBoat()->object.SetPosition(Vec2(x, TheBoat()->yPosition));
  // Without this the speed from before the jump would carry the boat away from its new place.
  TheBoat()->ResetRigidbodyVelocity();
  player.Frames(3);
}

void ClearOpenWater(Player& player) {
  constexpr float kOpenWaterX = 31, kReach = 9;
  for (const Object thing : FindObject("WaterObjects").Children()) {
    // Removes what has its origin between 22 and 40, which is 31 give or take 9.
    if (std::abs(thing.Position().x - kOpenWaterX) < kReach) thing.Destroy();
  }
  PutBoatAt(player, kOpenWaterX);
}

void SailToFinish(Player& player, Steering steering) {
  SailTo(player, World::kFinishPortX, steering);
  // SailTo returns at the finish flag or once the boat has passed the port's x, so the flag gets
  // only a moment more to follow.
  player.Await(
      "the finish", [] { return Finish::isFinish; }, 0.1f);
}

void AwaitPhoto(Player& player) {
  player.Await(
      "the photograph", [] { return Photograph::instance->_photo.ActiveSelf(); }, 40);
  player.Wait(1.2f);
}

void AwaitNextRoad(Player& player) {
  // Both roads use the same scene name, so waiting for the scene alone could be satisfied by the
  // road that is ending. The old manager's handle turns false when it is destroyed, which tells
  // the two apart.
  const Handle<BoatsManager> oldRoad = BoatsManager::instance;
  player.Await(
      "the road's end", [=] { return !oldRoad; }, 45);
  player.AwaitScene(ConstantsBoat::boatScene);
}

}  // namespace boats
