/*
 * Finds props on the road and works them with one finger held on the boat. PushCatapult and
 * DrawPalmSling both begin with LeadBoatTo, which takes the boat and leaves the finger down, so
 * their last MoveTo pulls with that same grip. When they succeed the finger is still down, and
 * lifting it is up to the caller. GoToProp needs no finger: it moves the boat directly and judges
 * each place from there.
 */
#include "support/prop_steps.h"

namespace boats {
namespace {

constexpr float kLeadAhead = 1.3f;
constexpr float kNearEnough = 0.5f;
constexpr float kClearOfTheEdge = 3.5f;
constexpr float kPatienceSeconds = 10;

// A toy may be floating before the hull; that is carried out of the way.
void TakeBoat(Stage& stage) {
  // Each try presses where the hull is now. If the drag did not start, the finger moves to the
  // left side and lifts there, taking along what it caught, before the next try.
  for (int tries = 0; tries < 3; ++tries) {
    stage.Press(Spot::InWorld(BoatDrag::instance->object.Position2D()));
    if (BoatDrag::instance->isDraging) return;
    stage.MoveTo(Spot::OnScreen({0.1f, 0.6f}), 0.4f);
    stage.Release();
  }
  throw std::runtime_error("the boat cannot be taken in hand");
}

}  // namespace

Object GoToProp(Player& player, std::string_view name, float offset) {
  std::vector<Object> copies;
  for (const Component* component : AllComponents(Include::Inactive)) {
    const Object object = component->object;
    const bool named = object.Name() == std::string(name) + "(Clone)";
    // An object comes up once for each of its components, so repeats are dropped here.
    if (named && std::ranges::count(copies, object) == 0) copies.push_back(object);
  }
  std::ranges::sort(copies, {}, [](Object copy) { return copy.Position().x; });
  // Beside an island the camera looks at that, and may leave the prop at the screen's edge.
  for (const bool inClearView : {true, false}) {
    // The copies are tried from left to right. The first round wants 3.5 units of visible screen
    // to the right of the prop, the second takes any active copy. The boat has already been moved
    // when a copy is returned.
    for (const Object copy : copies) {
      player.Await("the boat to be free", [] { return TheBoat()->isTouchable; });
      PutBoatAt(player, copy.Position().x + offset);
      player.Wait(1);
      const bool clear = Spot::InWorld(copy.Position2D() + Vec2(kClearOfTheEdge, 0)).IsOnScreen();
      // Activity is read after the jump and the wait, so a copy that was inactive when listed can
      // still be chosen.
      if (copy.ActiveInHierarchy() && (clear || !inClearView)) return copy;
    }
  }
  throw std::runtime_error("this road has no " + std::string(name));
}

void LeadBoatTo(Stage& stage, Vec2 place) {
  const Object boat = BoatDrag::instance->object;
  TakeBoat(stage);
  const float deadline = Time::Now() + kPatienceSeconds;
  while (std::abs(boat.Position().x - place.x) > kNearEnough) {
    if (Time::Now() > deadline) throw std::runtime_error("the boat does not follow the finger");
    // The lead is measured from where the boat is now. With the boat at 10 and the place at 20 the
    // finger goes to 11.3; from 19 it goes straight to 20.
    const float x = MoveTowards(boat.Position().x, place.x, kLeadAhead);
    stage.MoveTo(Spot::InWorld({x, place.y}));
  }
}

void PushCatapult(Stage& stage, Object catapult) {
  const Vec2 root{catapult.Position().x, BoatDrag::instance->yPosition};
  LeadBoatTo(stage, root);
  // LeadBoatTo stops within 0.5 of the root, and does not move the finger at all if the boat
  // starts that near. This move brings the finger to the root itself.
  stage.MoveTo(Spot::InWorld(root), 0.5f);
}

void DrawPalmSling(Stage& stage, Object palm, float pull) {
  const auto sling = palm.GetInChildren<CatapultPalmController>();
  const Vec2 hammock = sling->_topPointTransform.Position2D();
  LeadBoatTo(stage, hammock);
  stage.Await("the boat to be tied", [sling] { return sling->State() == CatapultStates::Tied; });
  stage.MoveTo(Spot::InWorld(hammock + Vec2(pull, 0)), 0.5f);
  stage.Wait(1);
}

Handle<ObjectDrag> AwaitStock(Stage& stage, Handle<ObjectOnShelf> shelf) {
  stage.Await("a toy on the shelf", [shelf] { return shelf->Shown() && shelf->Shown()->Enabled(); });
  stage.Frames(2);
  return shelf->Shown();
}

}  // namespace boats
