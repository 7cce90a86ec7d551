/*
 * Supplies parts for props: two kinds of particle burst, a jointed chain, and shelves stocked with
 * toys. The bursts only override what AddBurst sets up and are returned for the caller to play.
 */
#include "content/props/prop_parts.h"

#include "minigames/holders/object_on_shelf.h"

namespace boats {
namespace {

constexpr float kShelfScale = 1.25f;

}  // namespace

Handle<ParticleSystem> AddShower(Object parent, std::string_view picture, int count, Vec2 position) {
  const auto shower = AddBurst(parent, picture, count, position, Order::kAroundBoat);
  shower->spread = 170;
  shower->startSpeed = {3, 7};
  shower->startSize = {0.3f, 0.6f};
  shower->startLifetime = {0.8f, 1.2f};
  shower->startRotation = {0, 360};
  shower->spin = {-240, 240};
  shower->gravity = 0.6f;
  shower->drag = 1.5f;
  return shower;
}

Handle<ParticleSystem> AddRisers(Object parent, std::string_view picture, int count, Vec2 position) {
  const auto risers = AddBurst(parent, picture, count, position, Order::kFish + 1);
  risers->spread = 110;
  risers->startSpeed = {0.8f, 2.2f};
  risers->startSize = {0.25f, 0.55f};
  risers->startLifetime = {0.7f, 1.1f};
  risers->sway = 0.1f;
  return risers;
}

// Each joint is a child of the one before, so turning one swings all that follow. A count of 3 and
// a length of 2 give sprites at 0, 2 and 4 and an empty "Tip" at 6, four objects in all. Even a
// count of 0 gives one sprite and the tip.
std::vector<Object> AddChain(Object foot, std::string_view picture, int count, float length, int order) {
  std::vector<Object> joints = {AddSprite(foot, picture, {}, order)};
  while (std::ssize(joints) < count) joints.push_back(AddSprite(joints.back(), picture, {0, length}, order));
  joints.push_back(joints.back().AddChild("Tip", {0, length}));
  return joints;
}

void Stock(Handle<ObjectOnShelf> shelf, std::vector<Template> toys, int hiddenOrder, int order) {
  shelf->object.SetLocalScale(Vec2(kShelfScale));
  shelf->_prefabs = std::move(toys);
  shelf->_onShelfRotation = -6;
  shelf->_hiddenOrder = hiddenOrder;
  shelf->_onShelfOrder = order;
}

void AddShelfPair(Object parent, std::string_view drawing, const std::vector<Template>& toys, int hiddenOrder,
                  int order) {
  Handle<ObjectOnShelf> neighbour;
  for (const char* side : {"left", "right"}) {
    const auto shelf = parent.AddChild("Shelf", ArtPoint(drawing, side)).Add<ObjectOnShelf>();
    Stock(shelf, toys, hiddenOrder, order);
    // The exchange yields the previous shelf and remembers this one: the left shelf gets an empty
    // handle, the right one gets the left.
    shelf->_commonRandomWith = std::exchange(neighbour, shelf);
  }
}

}  // namespace boats
