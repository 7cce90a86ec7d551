/*
 * Makes toys at the opening and throws them out. A new toy starts small, as a child of the
 * opening, and waits in _toy until DropOut takes it, frees it, grows it and pushes it upwards.
 * ShootAToy does both steps in one go.
 */
#include "minigames/pinata/pinata_toy_shoot.h"

#include "ride/cargo/collectible_object_position.h"
#include "ride/cargo/object_drag.h"
#include "ride/islands/island.h"
#include "shell/camera/object_view.h"

namespace boats {
namespace {

constexpr float kHiddenScale = 0.3f;
constexpr float kGrowSeconds = 0.5f;
constexpr int kFlyingOrder = 1;
constexpr Vec2 kJumpForce{0, 100};

}  // namespace

URandom& PinataToyShoot::rand() {
  // Follows the links to a shooter that has none. That one fills its bag on first use, with the
  // indices 0 to 4 for five templates.
  if (_commonRandomWith) return _commonRandomWith->rand();
  if (!_bag) _bag.emplace(0, static_cast<int>(_prefabs.size()) - 1);
  return *_bag;
}

void PinataToyShoot::ShootAToy() {
  InitAToy();
  DropOut();
}

void PinataToyShoot::InitAToy() {
  if (_prefabs.empty()) {
    // Logged once per shooter, however many taps follow.
    if (!std::exchange(_reportedEmptyList, true)) Log::Error("{} has an empty list of templates", object.Name());
    return;
  }
  _onAdd.Raise();
  const Object toy = Instantiate(_prefabs.at(rand().Next()), object);
  _toy = toy.Get<ObjectDrag>();
  toy.SetLocalPosition(_toy->_onShelfOffset);
  toy.SetLocalScale(Vec2(kHiddenScale));
  toy.Get<ObjectView>()->SetEnabled(true);
  toy.Get<CollectibleObjectPosition>()->SetOnIsland(true);
  _toy->SetEnabled(true);
  _toy->willDestroy = true;
}

void PinataToyShoot::DropOut() {
  // Emptying the field makes a repeated call do nothing. It is also null when the list of
  // templates was empty.
  const auto toy = std::exchange(_toy, nullptr);
  if (!toy) return;
  // A toy that has already been moved to another parent keeps that parent and its order, and gets
  // its full size without the growing.
  const bool inside = toy->object.Parent() == object;
  if (inside) {
    toy->ResetParent();
    toy->SetOrder(kFlyingOrder);
  }
  toy->SetScale(1, inside ? kGrowSeconds : 0);
  toy->AddForce(kJumpForce);
  SetLocalPositionZ(toy->object, ObjectDrag::kBeforeIsland);
  if (Island::opened) Island::opened->CheckObjectsCount();
}

void PinataToyShoot::ShelveToys() {
  for (const auto& toy : object.GetInParent<Island>()->objects.GetAllInChildren<ObjectDrag>())
    toy->SetOrder(_onShelfOrder);
}

}  // namespace boats
