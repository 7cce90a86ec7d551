/*
 * Finds what on the screen takes a finger and fails where its narrower side is under an eighth of
 * the screen's height. Targets collects the areas of graphics and colliders under the object whose
 * handler gets the touch, and ExpectBigTargets judges them after a short grace. The tests only
 * bring the game to a place, let it settle and ask for that judgement, in the menus, in the paint
 * shop and on the roads of five ports.
 */
#include <gmock/gmock.h>

#include "common/layers.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "shell/touch/touch_target.h"
#include "support/garage_steps.h"
#include "support/island_steps.h"
#include "support/outdoor_steps.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

constexpr float kLeastShare = 0.1249f;  // An eighth of the screen's height, less rounding.

// A handler that is switched off does not count, and one that derives from Handler does.
template <class Handler>
bool Listens(Object object) {
  return std::ranges::any_of(object.Components(), [](Component* component) {
    return component->ActiveAndEnabled() && dynamic_cast<Handler*>(component);
  });
}

// Climbs to the nearest object that handles a press or a drag. With none up to the root the result
// is empty, and Targets drops it.
Object PointerOwner(Object object) {
  while (object && !Listens<PointerHandler>(object) && !Listens<DragHandler>(object)) object = object.Parent();
  return object;
}

// A touch on a collider of a body is the body's.
Object WorldOwner(const Collider& collider) {
  if (collider.object.Layer() == Layers::kDefault) return {};
  const auto body = collider.Body();
  const Object object = body ? body->object : collider.object;
  return Listens<IDragTouchable>(object) || Listens<ITouchTarget>(object) ? object : Object();
}

std::string PathOf(Object object) {
  return object.Parent() ? PathOf(object.Parent()) + "/" + object.Name() : object.Name();
}

// A closed island takes the finger for all that lies on it.
bool IsOnClosedIsland(Object object) {
  // The search begins at the parent, so that a closed island does not count as lying on itself and
  // stays a target.
  const auto island = object.Parent() ? object.Parent().GetInParent<Island>() : nullptr;
  return island && island != Island::opened;
}

struct Target {
  Object owner;
  Rect area;  // In pixels, round all that takes a finger for it.
};

// Those on the screen.
std::vector<Target> Targets() {
  std::vector<Target> targets;
  const auto add = [&](Object owner, Rect area) {
    // An area that is partly on the screen counts with its full size, including what lies outside.
    if (!owner || IsOnClosedIsland(owner) || !area.Overlaps({Vec2(0), Vec2(Screen::Width(), Screen::Height())})) return;
    const auto known = std::ranges::find(targets, owner, &Target::owner);
    if (known == targets.end()) return targets.push_back({owner, area});
    // Several areas of one owner count as one box round them all: two pictures of 60 pixels side
    // by side make a target 120 wide.
    known->area = known->area.Union(area);
  };
  for (const auto& graphic : FindComponents<Graphic>()) {
    if (graphic->ActiveAndEnabled() && graphic->raycastTarget)
      add(PointerOwner(graphic->object), graphic->object.Get<RectTransform>()->ScreenRect());
  }
  for (const auto& collider : FindComponents<Collider>()) {
    if (!collider->ActiveAndEnabled()) continue;
    const Rect bounds = collider->Bounds();
    const Rect area{Camera::Main()->WorldToScreen(bounds.min), Camera::Main()->WorldToScreen(bounds.max)};
    // A collider can serve a touch in the world, a pointer handler or both. An empty owner is
    // dropped, and the same owner twice changes nothing.
    add(WorldOwner(*collider), area);
    add(PointerOwner(collider->object), area);
  }
  return targets;
}

// Width too is divided by the height of the screen, so on a screen 720 pixels high both sides need
// about 90 pixels.
float NarrowSide(Rect area) { return std::min(area.Width(), area.Height()) / static_cast<float>(Screen::Height()); }

// What is small only while it turns round or grows gets a few seconds to show its size.
void ExpectBigTargets(Stage& stage, std::string_view place) {
  std::vector<Target> small = Targets();
  // A place without targets would otherwise pass with nothing checked.
  EXPECT_FALSE(small.empty()) << place;
  const auto forgetTheBig = [&] {
    const std::vector<Target> now = Targets();
    std::erase_if(small, [&](const Target& suspect) {
      const auto found = std::ranges::find(now, suspect.owner, &Target::owner);
      // Being big once is enough, as is going away. What turns up only during the wait is not
      // judged, since the list can only shrink.
      return found == now.end() || NarrowSide(found->area) >= kLeastShare;
    });
    return small.empty();
  };
  stage.WaitUntil(forgetTheBig, 3);
  // The size in the message is the one from the first look, not from the end of the wait.
  for (const auto& [owner, area] : small)
    ADD_FAILURE() << fmt::format("{}: {} is {:.3f} of the screen's height", place, PathOf(owner), NarrowSide(area));
}

TEST(TouchSize, InTheMenus) {
  Player player;
  player.ReachMainMenu();
  player.Wait(2);
  ExpectBigTargets(player, "main menu");
  player.Tap("PlayButton");
  AwaitGarage(player);
  for (int garage = 0; garage < 5; ++garage) {
    TurnTo(player, static_cast<GarageNameEnum>(garage));
    ExpectBigTargets(player, "garages");
  }
  PickBoat(player, "Tug");
  player.Wait(2);
  ExpectBigTargets(player, "map");
}

TEST(TouchSize, InThePaintShop) {
  Player player;
  StartRide(player);
  JumpToGarage(player);
  player.Wait(2);
  ExpectBigTargets(player, "paint");
  SwitchDepartment(player, "RightArrow");
  player.Wait(1);
  ExpectBigTargets(player, "stickers");
}

class TouchSizeOnRoad : public testing::TestWithParam<PortNameEnum> {};

TEST_P(TouchSizeOnRoad, AtSeaAndOnEveryOpenIsland) {
  Player player;
  StartRide(player, {.port = GetParam()});
  // Stops at 0, 24 and so on to 888, which makes 38 looks at the sea.
  for (float x = 0; x < 900; x += 24) {
    PutBoatAt(player, x);
    player.Frames(3);
    ExpectBigTargets(player, "sea");
  }
  for (const auto& island : FindComponents<Island>()) {
    PutBoatAt(player, island->object.Position().x - 6);
    player.Frames(3);
    island->Open();
    player.Wait(3);
    ExpectBigTargets(player, island->object.Name());
    // Left again before the next one, so that each island is opened from the sea.
    LeaveIsland(player);
  }
}

INSTANTIATE_TEST_SUITE_P(Ports, TouchSizeOnRoad,
                         testing::Values(PortNameEnum::PortDino, PortNameEnum::PortNorway, PortNameEnum::PortPirate,
                                         PortNameEnum::PortSeaport, PortNameEnum::PortWizard));

}  // namespace
}  // namespace boats
